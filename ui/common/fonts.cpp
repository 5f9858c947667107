#include "ui/common/fonts.h"

#include "ui/common/units.h"

#include <QFontDatabase>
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
    return font;
}

} // namespace

QFont display(double points) { return sized(kDisplayFamily, points, Style::Regular); }

QFont arial(double points, Style style) { return sized(kArial, points, style); }

QFont msSansSerif(double points, Style style) { return sized(kMsSansSerif, points, style); }

void installSubstitutes()
{
    const QStringList families = QFontDatabase::families();
    for (const QString &family : {kArial, kMsSansSerif}) {
        if (!families.contains(family, Qt::CaseInsensitive))
            QFont::insertSubstitutions(family, kFreeSans);
    }
}

} // namespace tipor3::fonts
