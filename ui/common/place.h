#pragma once

#include "ui/common/controls.h"

#include <QFont>
#include <QString>
#include <QWidget>

namespace tipor3 {

// Gives a control its name, its place in the layout and its font.
template <typename Widget>
Widget *place(Widget *widget, const controls::Control &control, const QFont &font)
{
    widget->setObjectName(control.objectName());
    widget->setGeometry(control.geometry());
    widget->setFont(font);
    return widget;
}

} // namespace tipor3
