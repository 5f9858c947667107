#include "ui/common/platform.h"

#include <fontconfig/fontconfig.h>

#include <future>

namespace tipor3::platform {
namespace {

// Reading the configuration files and caches takes several milliseconds.
std::future<FcBool> g_configuration;

void waitForFontConfiguration()
{
    if (g_configuration.valid())
        g_configuration.get();
}

} // namespace

void beginLoadingFontConfiguration()
{
    if (!g_configuration.valid())
        g_configuration = std::async(std::launch::async, FcInit);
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
