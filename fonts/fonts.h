#pragma once

#include "core/layout.h"

#include <QFont>
#include <QString>

namespace tipor3::fonts {

inline const QString kDisplayFamily =
    QString::fromLatin1(layout::kDisplayFamily.data(), static_cast<qsizetype>(layout::kDisplayFamily.size()));

// A control's font in the layout, in the family that draws it here.
QFont of(const layout::Font &font);

// The desktop's font for a widget, set glyph by glyph as the program's own
// fonts are.  Only the style strategy is set: family and size stay the
// desktop's, and follow it when it changes them.
QFont desktopUnshaped();

// Chooses the families "Arial" and "MS Sans Serif" are drawn with: each
// itself where the system has it, else the first installed of the
// metric-compatible free families.  Call before the first of their fonts.
void chooseStandIns();

} // namespace tipor3::fonts
