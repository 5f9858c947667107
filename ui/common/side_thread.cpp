#include "ui/common/side_thread.h"

#include <array>
#include <charconv>
#include <system_error>

#ifdef __linux__
#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>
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
    if (priority == SidePriority::Idle && processorsToSpare()) {
        const sched_param idle{};
        sched_setscheduler(0, SCHED_IDLE, &idle);
    }
#else
    (void)priority;
#endif
}

} // namespace

bool processorsToSpare(std::string_view loadFigures, int processors)
{
    // The fourth field's first number.
    for (int field = 0; field < 3; ++field) {
        const std::size_t space = loadFigures.find(' ');
        if (space == std::string_view::npos)
            return false;
        loadFigures.remove_prefix(space + 1);
    }
    int runnable = 0;
    const auto [end, error] = std::from_chars(loadFigures.data(), loadFigures.data() + loadFigures.size(), runnable);
    return error == std::errc() && end != loadFigures.data() + loadFigures.size() && *end == '/'
        && runnable <= processors;
}

bool processorsToSpare()
{
#ifdef __linux__
    cpu_set_t processors;
    if (sched_getaffinity(0, sizeof processors, &processors) != 0)
        return false;
    std::array<char, 128> figures{};
    const int file = open("/proc/loadavg", O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    const ssize_t length = read(file, figures.data(), figures.size());
    close(file);
    return length > 0
        && processorsToSpare({figures.data(), static_cast<std::size_t>(length)}, CPU_COUNT(&processors));
#else
    return false;
#endif
}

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
