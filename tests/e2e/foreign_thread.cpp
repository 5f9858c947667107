// A library that keeps a thread of its own running in whatever program
// loads it, as some preloaded libraries do.
#include <chrono>
#include <thread>

namespace {

struct Keeper {
    Keeper()
    {
        std::thread([] {
            for (;;)
                std::this_thread::sleep_for(std::chrono::hours(1));
        }).detach();
    }
} g_keeper;

} // namespace
