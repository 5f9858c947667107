#include "ui/common/platform.h"

#include <fontconfig/fontconfig.h>

#include <chrono>
#include <future>
#include <memory>

#include <pthread.h>
#include <sched.h>

namespace tipor3::platform {
namespace {

// Reading the configuration files and caches takes several milliseconds of
// processor time, which the loader spends on another processor while the
// toolkit starts.  It runs at idle priority, so that on a busy system it
// takes time from no one; the main thread waits for it only here, with
// patience.  The main thread must never wait on a lock the loader holds,
// which the starved loader could hold for seconds: the loader allocates
// from a heap of its own (the C library gives each thread one).
//
// The loader is not born on the main thread's processor.  A new thread may
// take the processor it starts on, and an idle-priority thread that is
// runnable there is given it now and then for a whole scheduler tick: a
// loader kept on the main thread's processor cost it 4 ms in most starts.
std::future<FcBool> g_configuration;
bool g_loaderStarted = false;

// If a busy system gives the loader no time, the main thread loads the
// configuration itself (loading twice at once is safe: the first to finish
// is kept).
constexpr std::chrono::milliseconds kPatience(10);

// The loader is detached and owns its promise: a program that ends before
// the loader does, does not wait for it.
void *runLoader(void *result)
{
#ifdef __linux__
    const sched_param idle{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
#endif
    const std::unique_ptr<std::promise<FcBool>> promise(static_cast<std::promise<FcBool> *>(result));
    promise->set_value(FcInit());
    return nullptr;
}

void waitForFontConfiguration()
{
    if (!g_configuration.valid())
        return;
    if (g_configuration.wait_for(kPatience) != std::future_status::ready)
        FcInit();
    g_configuration = {};
}

} // namespace

void beginLoadingFontConfiguration()
{
    if (g_loaderStarted)
        return;
    g_loaderStarted = true;
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
#ifdef __linux__
    cpu_set_t others;
    if (sched_getaffinity(0, sizeof others, &others) == 0) {
        const int mainProcessor = sched_getcpu();
        if (mainProcessor >= 0 && CPU_ISSET(mainProcessor, &others) && CPU_COUNT(&others) > 1) {
            CPU_CLR(mainProcessor, &others);
            pthread_attr_setaffinity_np(&attributes, sizeof others, &others);
        }
    }
#endif
    auto result = std::make_unique<std::promise<FcBool>>();
    std::future<FcBool> configuration = result->get_future();
    pthread_t loader;
    if (pthread_create(&loader, &attributes, runLoader, result.get()) == 0) {
        result.release();
        g_configuration = std::move(configuration);
    }
    pthread_attr_destroy(&attributes);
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
