#include "ui/common/platform.h"

#include "ui/common/side_thread.h"

#include <fontconfig/fontconfig.h>

#include <chrono>
#include <future>
#include <memory>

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
// The loader runs on another processor than the main thread's: an
// idle-priority thread that is runnable on a busy processor is given it now
// and then for a whole scheduler tick, which cost the main thread 4 ms in
// most starts.
std::future<FcBool> g_configuration;
bool g_loaderStarted = false;

// If a busy system gives the loader no time, the main thread loads the
// configuration itself (loading twice at once is safe: the first to finish
// is kept).
constexpr std::chrono::milliseconds kPatience(10);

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
    // The loader owns its promise and is detached: a program that ends
    // before the loader does, does not wait for it.
    auto promise = std::make_shared<std::promise<FcBool>>();
    std::future<FcBool> configuration = promise->get_future();
    std::jthread loader = startBeside([promise] { promise->set_value(FcInit()); }, SidePriority::Idle);
    if (loader.joinable()) {
        loader.detach();
        g_configuration = std::move(configuration);
    }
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
