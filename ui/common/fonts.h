#pragma once

#include <QFont>
#include <QString>

namespace tipor3::fonts {

// The display font draws the Windows-1251 Cyrillic letter of each code at the
// Latin-1 code point of the same number.
inline const QString kDisplayFamily = QStringLiteral("Zanesennyj");

QFont display(double points);
QFont arial(double points, bool bold = false, bool italic = false);
QFont msSansSerif(double points, bool bold = false);

// Maps "Arial" and "MS Sans Serif" to metric-compatible free families where
// the system has no font of that name.
void installSubstitutes();

} // namespace tipor3::fonts
