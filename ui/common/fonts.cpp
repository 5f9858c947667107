#include "ui/common/fonts.h"

#include "ui/common/platform.h"
#include "ui/common/units.h"

#include <QStringList>

namespace tipor3::fonts {
namespace {

const QString kArial = QStringLiteral("Arial");
const QString kMsSansSerif = QStringLiteral("MS Sans Serif");
const QStringList kFreeSans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                            QStringLiteral("DejaVu Sans")};

QFont sized(const QString &family, double points, Style style)
{
    QFont font(family);
    font.setPixelSize(pointsToPixels(points));
    font.setBold(style == Style::Bold);
    font.setItalic(style == Style::Italic);
    // Every text in the program is Latin or Cyrillic, which reads right set
    // glyph by glyph from the character map.  Shaping it would copy each
    // face's layout tables into the heap and build shaping plans during the
    // first paint: about 260 KiB more resident memory for the three faces.
    // Without shaping no pairs are kerned: the texts are set at their
    // glyphs' advances.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferNoShaping));
    return font;
}

} // namespace

QFont display(double points) { return sized(kDisplayFamily, points, Style::Regular); }

QFont arial(double points, Style style) { return sized(kArial, points, style); }

QFont msSansSerif(double points, Style style) { return sized(kMsSansSerif, points, style); }

void installSubstitutes()
{
    for (const QString &family : {kArial, kMsSansSerif}) {
        if (!platform::hasInstalledFamily(family))
            QFont::insertSubstitutions(family, kFreeSans);
    }
}

} // namespace tipor3::fonts
