// Work started beside the caller runs, never on the processor the caller
// is on when it starts it, and at the priority asked for where that is safe.
#include "ui/common/side_thread.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stop_token>
#include <string_view>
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
    for (const SidePriority priority : {SidePriority::Normal, SidePriority::Idle}) {
        const bool spareBefore = processorsToSpare();
        std::atomic<int> policy = -1;
        std::atomic<bool> spareAfter = false;
        std::jthread side = startBeside(
            [&] {
                policy = sched_getscheduler(0);
                spareAfter = processorsToSpare();
            },
            priority);
        ASSERT_TRUE(side.joinable());
        side.join();
        if (priority == SidePriority::Normal) {
            EXPECT_EQ(policy, callerPolicy) << "normal";
        } else if (spareBefore == spareAfter) {
            // Idle where each runnable thread has a processor; where the
            // load changed meanwhile, either is right.
            EXPECT_EQ(policy, spareBefore ? int{SCHED_IDLE} : callerPolicy)
                << "idle, processors to spare: " << spareBefore;
        }
    }
    EXPECT_EQ(sched_getscheduler(0), callerPolicy) << "the caller's own priority changed";
}

// Where every processor is busy, an idle thread may get no turn for
// seconds: idle work then runs at normal priority.
TEST(SideThread, IdleWorkRunsAtNormalPriorityWhereNoProcessorIsToSpare)
{
    const int callerPolicy = sched_getscheduler(0);
    const std::size_t processors = allowedProcessors().size();
    // Each spins until its destructor asks it to stop, also where an
    // assertion below returns early.
    std::vector<std::jthread> spinners;
    for (std::size_t i = 0; i < processors; ++i)
        spinners.emplace_back([](const std::stop_token &stop) {
            while (!stop.stop_requested()) {
            }
        });
    // The figures count runnable threads as the system samples them.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (processorsToSpare() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    ASSERT_FALSE(processorsToSpare()) << processors << " spinning threads, and still processors to spare";

    std::atomic<int> policy = -1;
    startBeside([&] { policy = sched_getscheduler(0); }, SidePriority::Idle).join();
    spinners.clear();
    EXPECT_EQ(policy, callerPolicy);
}

TEST(SideThread, ProcessorsToSpareFromTheLoadFigures)
{
    struct Case {
        const char *name;
        std::string_view figures;
        int processors;
        bool spare;
    };
    const Case cases[] = {
        {"fewer runnable than processors", "0.52 0.58 0.59 3/461 12345\n", 4, true},
        {"one runnable for each processor", "0.52 0.58 0.59 4/461 12345\n", 4, true},
        {"more runnable than processors", "15.02 9.41 4.00 17/234 1807\n", 15, false},
        {"no figures", "", 4, false},
        {"too few fields", "0.52 0.58 0.59", 4, false},
        {"no count of runnable threads", "0.52 0.58 0.59 /461 12345\n", 4, false},
        {"no count of all threads", "0.52 0.58 0.59 3 12345\n", 4, false},
        {"a count that is no number", "0.52 0.58 0.59 x/461 12345\n", 4, false},
    };
    for (const Case &each : cases)
        EXPECT_EQ(processorsToSpare(each.figures, each.processors), each.spare) << each.name;
}

} // namespace
} // namespace tipor3
