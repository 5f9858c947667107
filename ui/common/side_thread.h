#pragma once

#include <functional>
#include <string_view>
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
// woken on its processor waiting a millisecond or more.  Idle work runs at
// normal priority where no processor is to spare when it starts: there an
// idle thread can go without a turn for seconds, and one put aside while
// it maps memory holds the address space's lock meanwhile, which every
// other thread of the program needs to map memory too.
enum class SidePriority { Normal, Idle };
std::jthread startBeside(std::function<void()> work, SidePriority priority = SidePriority::Normal);

// Whether the system's load figures, as /proc/loadavg tells them
// ("0.52 0.58 0.59 3/461 12345": the threads runnable now, the reader
// included, over all threads), show no more runnable threads than
// PROCESSORS, so that each has a processor.  Figures that cannot be read
// show none to spare.
bool processorsToSpare(std::string_view loadFigures, int processors);
// Whether the system's figures now show a processor for each runnable
// thread, out of those the caller may use.
bool processorsToSpare();

} // namespace tipor3
