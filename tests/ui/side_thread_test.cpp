// Work started beside the caller runs, never on the processor the caller
// is on when it starts it, and at the priority asked for.
#include "ui/common/side_thread.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace tipor3 {
namespace {

// Runs CHECK on a thread of its own, pinned to PROCESSORS, as the caller
// of startBeside.
template <typename Check>
void onProcessors(const std::vector<int> &processors, Check check)
{
    std::thread caller([&] {
        cpu_set_t set;
        CPU_ZERO(&set);
        for (const int processor : processors)
            CPU_SET(processor, &set);
        ASSERT_EQ(pthread_setaffinity_np(pthread_self(), sizeof set, &set), 0);
        check();
    });
    caller.join();
}

std::vector<int> allowedProcessors()
{
    cpu_set_t set;
    std::vector<int> allowed;
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        for (int processor = 0; processor < CPU_SETSIZE; ++processor) {
            if (CPU_ISSET(processor, &set))
                allowed.push_back(processor);
        }
    }
    return allowed;
}

TEST(SideThread, RunsOnlyWhereTheCallerIsNot)
{
    const std::vector<int> allowed = allowedProcessors();
    if (allowed.size() < 2)
        GTEST_SKIP() << "one processor: there is nowhere else to run";
    onProcessors({allowed[0], allowed[1]}, [&] {
        cpu_set_t here;
        CPU_ZERO(&here);
        CPU_SET(sched_getcpu(), &here);
        ASSERT_EQ(pthread_setaffinity_np(pthread_self(), sizeof here, &here), 0);
        // Where the caller may use one processor only, so may the thread.
        std::atomic<int> ranOn = -1;
        startBeside([&] { ranOn = sched_getcpu(); }).join();
        EXPECT_EQ(ranOn, sched_getcpu());
    });
    // Which of its processors the caller is on may change at any moment;
    // whichever it was, the thread may use every other one of them.
    const std::vector<int> three(allowed.begin(), allowed.begin() + std::min<std::size_t>(3, allowed.size()));
    onProcessors(three, [&] {
        cpu_set_t callerSet;
        ASSERT_EQ(sched_getaffinity(0, sizeof callerSet, &callerSet), 0);
        cpu_set_t threadSet;
        CPU_ZERO(&threadSet);
        std::atomic<int> ranOn = -1;
        std::jthread side = startBeside([&] {
            sched_getaffinity(0, sizeof threadSet, &threadSet);
            ranOn = sched_getcpu();
        });
        ASSERT_TRUE(side.joinable());
        side.join();
        cpu_set_t both;
        CPU_AND(&both, &threadSet, &callerSet);
        EXPECT_TRUE(CPU_EQUAL(&both, &threadSet)) << "the thread may use a processor the caller may not";
        EXPECT_EQ(CPU_COUNT(&threadSet), CPU_COUNT(&callerSet) - 1);
        EXPECT_TRUE(CPU_ISSET(ranOn, &threadSet)) << "the work ran before the thread was kept off";
    });
}

TEST(SideThread, RunsAtThePriorityAskedFor)
{
    const int callerPolicy = sched_getscheduler(0);
    for (const auto &[priority, expected] : {std::pair(SidePriority::Normal, callerPolicy),
                                             std::pair(SidePriority::Idle, int{SCHED_IDLE})}) {
        std::atomic<int> policy = -1;
        std::jthread side = startBeside([&] { policy = sched_getscheduler(0); }, priority);
        ASSERT_TRUE(side.joinable());
        side.join();
        EXPECT_EQ(policy, expected) << (priority == SidePriority::Idle ? "idle" : "normal");
    }
    EXPECT_EQ(sched_getscheduler(0), callerPolicy) << "the caller's own priority changed";
}

} // namespace
} // namespace tipor3
