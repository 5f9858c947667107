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

QFont sized(const QString &family, double points, bool bold, bool italic)
{
    QFont font(family);
    font.setPixelSize(pointsToPixels(points));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace

QFont display(double points) { return sized(kDisplayFamily, points, false, false); }

QFont arial(double points, bool bold, bool italic) { return sized(kArial, points, bold, italic); }

QFont msSansSerif(double points, bool bold) { return sized(kMsSansSerif, points, bold, false); }

void installSubstitutes()
{
    const QStringList families = QFontDatabase::families();
    for (const QString &family : {kArial, kMsSansSerif}) {
        if (!families.contains(family, Qt::CaseInsensitive))
            QFont::insertSubstitutions(family, kFreeSans);
    }
}

} // namespace tipor3::fonts
