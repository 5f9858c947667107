#pragma once

#include "core/layout.h"

#include <string_view>

class QWidget;

namespace tipor3 {

// Makes the widget for CONTROL in PARENT: named, placed, in its font, with
// its caption, spoken name and colours.  Menus, their items and the colour
// chooser are no widgets: nothing for them.
QWidget *makeControl(const layout::Control &control, QWidget *parent);

// Gives WIDGET the name, place, font, spoken name and colours of CONTROL.
void dress(QWidget *widget, const layout::Control &control);

// Makes the controls of WINDOW that lie in the control named PARENT (the
// client area where empty) into CONTAINER, bottom-most first, each frame
// with its children.  A panel is made by its own class, when first shown.
void makeChildren(const layout::Window &window, std::string_view parent, QWidget *container);

// A surface of the window's own with its own text colour on it, readable
// under any theme.
void fillFixed(QWidget *widget, layout::Rgb fill, layout::Rgb ink);

// The theme's button face, with the theme's text for it: frames and panels
// follow the theme, dark or light.
void fillButtonFace(QWidget *widget);

} // namespace tipor3
