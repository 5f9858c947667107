#include "ui/common/platform.h"

#include "ui/common/side_thread.h"

#include <QFile>

#include <fontconfig/fontconfig.h>

#include <chrono>
#include <future>
#include <memory>

namespace tipor3::platform {
namespace {

struct PatternDeleter {
    void operator()(FcPattern *pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// Reading the configuration files and caches takes several milliseconds of
// processor time, which the loader spends on another processor while the
// toolkit starts.  It runs at idle priority where processors are to spare,
// so that it takes time from no one; the main thread waits for it only
// here, with patience.  Where every processor is busy, it runs at normal
// priority: an idle loader was then put aside while it mapped its caches,
// holding the address space's lock, and the main thread, loading the
// toolkit's plugins, waited for that lock for up to 1.7 s.  Nor may the
// main thread wait on a lock of the libraries' that the loader holds: the
// loader allocates from a heap of its own (the C library gives each thread
// one), and it changes no configuration the main thread may already use: a
// face it read is added by the main thread once it has the loader's result.
//
// The loader runs on another processor than the main thread's: an
// idle-priority thread that is runnable on a busy processor is given it now
// and then for a whole scheduler tick, which cost the main thread 4 ms in
// most starts.
//
// The loader hands over the face of the wanted family, where it read one.
std::future<Pattern> g_configuration;
bool g_loaderStarted = false;

// The family the loader looks for where the configuration lacks it, and
// the files to look in.
struct Wanted {
    QString family;
    QStringList files;
};
Wanted g_wanted;

// If a busy system gives the loader no time, the main thread loads the
// configuration and reads the face itself (loading twice at once is safe:
// the first to finish is kept), and what the loader hands over later goes
// unused.
constexpr std::chrono::milliseconds kPatience(10);

// Adds FACE to the configuration's own fonts, made where there are none yet.
void addToConfiguration(Pattern face)
{
    FcFontSet *own = FcConfigGetFonts(nullptr, FcSetApplication);
    if (!own) {
        // Only adding a file makes the set; one that does not exist makes it empty.
        FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8 *>("/nonexistent/font"));
        own = FcConfigGetFonts(nullptr, FcSetApplication);
    }
    if (own && FcFontSetAdd(own, face.get()))
        face.release(); // the set owns it now
}

// Whether the configuration lists FAMILY, installed or added.
bool listsFamily(const QString &family)
{
    const QByteArray name = family.toUtf8();
    FcPattern *pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString,
                                        reinterpret_cast<const FcChar8 *>(name.constData()), nullptr);
    FcObjectSet *families = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet *found = FcFontList(nullptr, pattern, families);
    const bool listed = found && found->nfont > 0;
    if (found)
        FcFontSetDestroy(found);
    FcObjectSetDestroy(families);
    FcPatternDestroy(pattern);
    return listed;
}

// The first face among FILES whose family is FAMILY.
Pattern faceOf(const QString &family, const QStringList &files)
{
    const QByteArray wanted = family.toUtf8();
    for (const QString &file : files) {
        const QByteArray path = QFile::encodeName(file);
        int faces = 0;
        Pattern face(FcFreeTypeQuery(reinterpret_cast<const FcChar8 *>(path.constData()), 0, nullptr, &faces));
        FcChar8 *faceFamily = nullptr;
        if (face && FcPatternGetString(face.get(), FC_FAMILY, 0, &faceFamily) == FcResultMatch
            && wanted == reinterpret_cast<const char *>(faceFamily))
            return face;
    }
    return nullptr;
}

// The face of the wanted family where the configuration lacks it.
Pattern wantedFace(const Wanted &wanted)
{
    return wanted.family.isEmpty() || listsFamily(wanted.family) ? nullptr : faceOf(wanted.family, wanted.files);
}

void waitForFontConfiguration()
{
    if (!g_configuration.valid())
        return;
    Pattern face;
    if (g_configuration.wait_for(kPatience) == std::future_status::ready) {
        face = g_configuration.get();
    } else {
        FcInit();
        face = wantedFace(g_wanted);
    }
    g_configuration = {};
    if (face)
        addToConfiguration(std::move(face));
}

} // namespace

void beginLoadingFontConfiguration(const QString &family, const QStringList &files)
{
    if (g_loaderStarted)
        return;
    g_loaderStarted = true;
    // The loader owns its promise and is detached: a program that ends
    // before the loader does, does not wait for it.
    auto promise = std::make_shared<std::promise<Pattern>>();
    std::future<Pattern> configuration = promise->get_future();
    g_wanted = {family, files};
    std::jthread loader = startBeside(
        [promise, wanted = g_wanted] {
            FcInit();
            promise->set_value(wantedFace(wanted));
        },
        SidePriority::Idle);
    if (loader.joinable()) {
        loader.detach();
        g_configuration = std::move(configuration);
    } else if (Pattern face = wantedFace(g_wanted)) {
        addToConfiguration(std::move(face));
    }
}

bool hasInstalledFamily(const QString &family)
{
    waitForFontConfiguration();
    return listsFamily(family);
}

} // namespace tipor3::platform
