#pragma once

// Qt carries events from one thread to another with a synchronisation that
// ThreadSanitizer cannot see, since Qt is not built with it. These two calls tell
// it about such a hand-over: everything a thread wrote before handOver(token) is
// seen by the thread that calls takeOver(token) after receiving the event. In
// other builds they do nothing.
#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
inline void handOver(void* token) { __tsan_release(token); }
inline void takeOver(void* token) { __tsan_acquire(token); }
#else
inline void handOver(void*) {}
inline void takeOver(void*) {}
#endif
