#include "ui/common/side_thread.h"

#include <system_error>

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

namespace tipor3 {
namespace {

// The processors a side thread may use: all of the caller's but the one it is on.
struct Elsewhere {
#ifdef __linux__
    cpu_set_t processors;
    bool keepOff = false;

    Elsewhere()
    {
        const int here = sched_getcpu();
        keepOff = sched_getaffinity(0, sizeof processors, &processors) == 0 && here >= 0
            && CPU_ISSET(here, &processors) && CPU_COUNT(&processors) > 1;
        if (keepOff)
            CPU_CLR(here, &processors);
    }

    void applyToThisThread() const
    {
        if (keepOff)
            sched_setaffinity(0, sizeof processors, &processors);
    }

    void applyTo(std::jthread &thread) const
    {
        if (keepOff)
            pthread_setaffinity_np(thread.native_handle(), sizeof processors, &processors);
    }
#else
    void applyToThisThread() const {}
    void applyTo(std::jthread &) const {}
#endif
};

void lowerPriority(SidePriority priority)
{
#ifdef __linux__
    if (priority == SidePriority::Idle) {
        const sched_param idle{};
        sched_setscheduler(0, SCHED_IDLE, &idle);
    }
#else
    (void)priority;
#endif
}

} // namespace

std::jthread startBeside(std::function<void()> work, SidePriority priority)
{
    const Elsewhere elsewhere;
    try {
        // The thread keeps off the caller's processor before its work
        // starts; set at once from here as well, the affinity moves it off
        // before it would wait there for its first turn.
        std::jthread thread([elsewhere, priority, work = std::move(work)] {
            elsewhere.applyToThisThread();
            lowerPriority(priority);
            work();
        });
        elsewhere.applyTo(thread);
        return thread;
    } catch (const std::system_error &) {
        return {};
    }
}

} // namespace tipor3
