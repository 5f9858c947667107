#pragma once

#include <functional>
#include <thread>

namespace tipor3 {

// Starts WORK on a thread that never runs on the processor the caller is on
// now.  A new thread is often placed on its creator's processor, where it
// waits for the creator to sleep: work meant to run beside a busy main
// thread would then run only once the main thread waits for it.  Where the
// caller may use one processor only, or cannot tell which it is on, the
// thread may use the caller's.  Where no thread can be started, WORK does
// not run and the thread returned is not joinable.
//
// Idle work gives its processor up at once to any thread woken there, and
// gets little of a busy one.  Work at normal priority may keep a thread
// woken on its processor waiting a millisecond or more.
enum class SidePriority { Normal, Idle };
std::jthread startBeside(std::function<void()> work, SidePriority priority = SidePriority::Normal);

} // namespace tipor3
