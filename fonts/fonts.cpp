#include "fonts/fonts.h"

#include "ui/common/units.h"

#include <QFontDatabase>
#include <QStringList>

namespace tipor3::fonts {
namespace {

const QString kArial = QStringLiteral("Arial");
const QString kMsSansSerif = QStringLiteral("MS Sans Serif");

QFont sized(const QString &family, const layout::Font &layoutFont)
{
    QFont font(family);
    font.setPixelSize(pointsToPixels(layoutFont.points));
    font.setBold(layoutFont.bold);
    font.setItalic(layoutFont.italic);
    // Every text in the program is Latin or Cyrillic, which reads right set
    // glyph by glyph from the character map.  Shaping it would copy each
    // face's layout tables into the heap and build shaping plans during the
    // first paint: about 260 KiB more resident memory for the three faces.
    // Without shaping no pairs are kerned: the texts are set at their
    // glyphs' advances.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferNoShaping));
    return font;
}

// The families "Arial" and "MS Sans Serif" are drawn with.
QString g_arial = kArial;
QString g_msSansSerif = kMsSansSerif;

// The first installed of the free families, or none.
QString installedFreeSans(const QStringList &installed)
{
    for (const std::string_view free : layout::kFreeSans) {
        const QString family = QString::fromLatin1(free.data(), static_cast<qsizetype>(free.size()));
        if (installed.contains(family))
            return family;
    }
    return {};
}

} // namespace

QFont of(const layout::Font &font)
{
    switch (font.family) {
    case layout::Family::Display:
        return sized(kDisplayFamily, font);
    case layout::Family::Arial:
        return sized(g_arial, font);
    case layout::Family::MsSansSerif:
        return sized(g_msSansSerif, font);
    case layout::Family::Desktop:
        break;
    }
    return desktopUnshaped();
}

QFont desktopUnshaped()
{
    QFont font;
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// Asked for a family the system lacks, the toolkit first sorts every
// installed font by the font configuration's rules, once for each style and
// script, before it takes a substitute: 0.3 ms for the window's three faces
// here, with 139 fonts, and more where many are installed.  Naming the
// stand-in itself spares that.
void chooseStandIns()
{
    const QStringList installed = QFontDatabase::families();
    const QString freeSans = installedFreeSans(installed);
    const auto standInFor = [&](const QString &family) {
        return installed.contains(family) || freeSans.isEmpty() ? family : freeSans;
    };
    g_arial = standInFor(kArial);
    g_msSansSerif = standInFor(kMsSansSerif);
}

} // namespace tipor3::fonts
