#pragma once

#include "ui/common/controls.h"
#include "ui/common/fonts.h"
#include "ui/common/glyphs.h"

#include <QFont>
#include <QString>
#include <QWidget>

namespace tipor3 {

// Gives a control its name, its place in the layout and its font.
template <typename Widget>
Widget *place(Widget *widget, const controls::Control &control, const QFont &font)
{
    widget->setObjectName(controls::objectName(control));
    widget->setGeometry(controls::geometry(control));
    widget->setFont(font);
    return widget;
}

// Gives a control its name, place, font and caption from the layout.
template <typename Widget>
Widget *place(Widget *widget, const controls::Control &control)
{
    place(widget, control, fonts::of(control.font));
    if constexpr (requires { widget->setTitle(QString()); } || requires { widget->setText(QString()); }) {
        if (!control.cyrillic.empty()) {
            setGlyphCaption(widget, control.cyrillic);
        } else if (!control.text.empty()) {
            if constexpr (requires { widget->setTitle(QString()); })
                widget->setTitle(controls::text(control));
            else
                widget->setText(controls::text(control));
        }
    }
    return widget;
}

} // namespace tipor3
