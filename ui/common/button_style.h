#pragma once

#include <QColor>
#include <QString>

namespace tipor3 {

// A push button drawn in exactly this colour.  The default style shades a
// palette colour into a gradient; a style sheet with a border of its own
// draws it flat, so it also has to draw the raised, pressed and focused looks.
inline QString colouredButtonStyle(const QColor &background)
{
    return QStringLiteral(
               "QPushButton { background-color: %1; color: black;"
               " border-width: 2px; border-style: outset; border-color: #f4f4f4 #404040 #404040 #f4f4f4; }"
               "QPushButton:focus { border-style: solid; border-color: black; }"
               "QPushButton:pressed { border-style: inset; border-color: #404040 #f4f4f4 #f4f4f4 #404040;"
               " padding-top: 2px; padding-left: 2px; }")
        .arg(background.name());
}

} // namespace tipor3
