#pragma once
#include <functional>
#include <thread>

namespace vorn::net {

// Starts the thread that serves a Client's or Server's socket. Throws
// NetworkError("Cannot create worker thread", the system's error number).
std::thread StartWorker(std::function<void()> work);

} // namespace vorn::net
