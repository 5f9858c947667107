#include "ui/common/platform.h"

#include <fontconfig/fontconfig.h>

#include <chrono>
#include <future>
#include <thread>

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

namespace tipor3::platform {
namespace {

// Reading the configuration files and caches takes several milliseconds of
// processor time.  While the toolkit starts, the main thread mostly runs
// and only now and then waits for the display server; the loader uses
// those waits.  It runs on the main thread's processor at idle priority, so
// it takes that processor only while the main thread waits, and it never
// runs beside it on another processor, where each thread's changes to the
// shared memory map would interrupt the other one (on a virtual machine,
// that cost more than the loading saved).  The main thread must never wait
// on a lock the loader holds, which a busy system may starve for seconds:
// so the loader keeps its own heap, and the main thread waits for it only
// here, with patience.
struct Loader {
    std::future<FcBool> done;
    std::thread thread;
#ifdef __linux__
    cpu_set_t allowed{};
#endif
    // A program that ends before its first font question does not wait.
    ~Loader()
    {
        if (thread.joinable())
            thread.detach();
    }
};
Loader g_loader;

// Once the main thread waits, the loader may run on any processor; if a
// busy system still gives it no time, the main thread loads the
// configuration itself (loading twice at once is safe: the first to finish
// is kept).
constexpr std::chrono::milliseconds kPatience(10);

void runLoader(std::promise<FcBool> done, [[maybe_unused]] int mainProcessor)
{
#ifdef __linux__
    if (mainProcessor >= 0) {
        cpu_set_t processor;
        CPU_ZERO(&processor);
        CPU_SET(mainProcessor, &processor);
        pthread_setaffinity_np(pthread_self(), sizeof processor, &processor);
        const sched_param idle{};
        pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
    }
#endif
    done.set_value(FcInit());
}

void waitForFontConfiguration()
{
    if (!g_loader.thread.joinable())
        return;
#ifdef __linux__
    pthread_setaffinity_np(g_loader.thread.native_handle(), sizeof g_loader.allowed, &g_loader.allowed);
#endif
    if (g_loader.done.wait_for(kPatience) == std::future_status::ready) {
        g_loader.thread.join();
    } else {
        g_loader.thread.detach();
        FcInit();
    }
}

} // namespace

void beginLoadingFontConfiguration()
{
    if (g_loader.thread.joinable())
        return;
    int mainProcessor = -1;
#ifdef __linux__
    if (sched_getaffinity(0, sizeof g_loader.allowed, &g_loader.allowed) == 0)
        mainProcessor = sched_getcpu();
#endif
    std::promise<FcBool> done;
    g_loader.done = done.get_future();
    g_loader.thread = std::thread(runLoader, std::move(done), mainProcessor);
}

bool hasInstalledFamily(const QString &family)
{
    waitForFontConfiguration();
    const QByteArray name = family.toUtf8();
    FcPattern *pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString,
                                        reinterpret_cast<const FcChar8 *>(name.constData()), nullptr);
    FcObjectSet *families = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet *found = FcFontList(nullptr, pattern, families);
    const bool installed = found && found->nfont > 0;
    if (found)
        FcFontSetDestroy(found);
    FcObjectSetDestroy(families);
    FcPatternDestroy(pattern);
    return installed;
}

} // namespace tipor3::platform
