#include "ui/common/platform.h"

#include <fontconfig/fontconfig.h>

namespace tipor3::platform {

bool hasInstalledFamily(const QString &family)
{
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
