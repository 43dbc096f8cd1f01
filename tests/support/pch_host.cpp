// Only the host of the tests' precompiled headers (see CMakeLists.txt).
