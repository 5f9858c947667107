#include "ui/common/control_widgets.h"

#include "platform/platform.h"
#include "ui/common/coloured_button.h"
#include "ui/common/colour_sample.h"
#include "ui/common/controls.h"
#include "fonts/fonts.h"
#include "ui/common/separator_line.h"
#include "ui/common/text_line_label.h"

#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace tipor3 {
namespace {

using namespace layout;

QWidget *makeButton(const Control &control, QWidget *parent)
{
    if (control.fill.surface == Surface::Fixed)
        return new ColouredButton(controls::caption(control), controls::colour(control.fill.rgb),
                                  controls::colour(control.ink), parent);
    return new QPushButton(controls::caption(control), parent);
}

QWidget *makeLabel(const Control &control, QWidget *parent)
{
    if (control.shows != Shows::Caption) {
        auto *label = new TextLineLabel(parent);
        label->setSpokenAsCyrillic(control.script == Script::Cyrillic);
        return label;
    }
    auto *label = new QLabel(controls::caption(control), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(control.wrap);
    // A wrapped text starts at the top: centred vertically, a text longer
    // than its label would be cut at both edges.
    label->setAlignment((control.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    if (control.border == Border::Single)
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    return label;
}

QWidget *makeIcon(QWidget *parent)
{
    auto *icon = new QLabel(parent);
    icon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    icon->setLineWidth(2);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(QApplication::windowIcon().pixmap(QSize(kIconPixels, kIconPixels), parent->devicePixelRatio()));
    // A picture: it takes no focus, which it could not show.
    icon->setFocusPolicy(Qt::NoFocus);
    return icon;
}

QWidget *makeShape(const Control &control, QWidget *parent)
{
    auto *shape = new ColourSample(controls::colour(control.edge), parent);
    if (control.fill.surface == Surface::ScrollBar)
        shape->setFillColour(platform::scrollBarColour(parent->palette()));
    else
        shape->setFillColour(controls::colour(control.fill.rgb));
    return shape;
}

QWidget *make(const Control &control, QWidget *parent)
{
    switch (control.role) {
    case Role::Key:
    case Role::Command:
        return makeButton(control, parent);
    case Role::Frame:
    case Role::Panel:
        return new QGroupBox(controls::caption(control), parent);
    case Role::Label:
        return makeLabel(control, parent);
    case Role::Shape:
        return makeShape(control, parent);
    case Role::Line:
        return new SeparatorLine(controls::colour(control.ink), parent);
    case Role::Icon:
        return makeIcon(parent);
    case Role::Menu:
    case Role::Item:
    case Role::Chooser:
        break;
    }
    return nullptr;
}

} // namespace

QWidget *makeControl(const Control &control, QWidget *parent)
{
    QWidget *widget = make(control, parent);
    if (widget)
        dress(widget, control);
    return widget;
}

void dress(QWidget *widget, const Control &control)
{
    widget->setObjectName(controls::objectName(control));
    widget->setGeometry(controls::geometry(control));
    if (control.font.family != Family::Desktop)
        widget->setFont(fonts::of(control.font));
    if (const QString spoken = controls::spoken(control); !spoken.isEmpty())
        widget->setAccessibleName(spoken);
    switch (control.fill.surface) {
    case Surface::Fixed:
        if (control.role != Role::Key && control.role != Role::Command)
            fillFixed(widget, control.fill.rgb, control.ink);
        break;
    case Surface::ButtonFace:
        fillButtonFace(widget);
        break;
    case Surface::Theme:
    case Surface::ScrollBar:
        break;
    }
}

void makeChildren(const Window &window, std::string_view parent, QWidget *container)
{
    for (const Control &control : window.controls) {
        if (control.parent != parent || control.role == Role::Panel)
            continue;
        if (QWidget *widget = makeControl(control, container); widget && control.role == Role::Frame)
            makeChildren(window, control.name, widget);
    }
}

void fillFixed(QWidget *widget, Rgb fill, Rgb ink)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, controls::colour(fill));
    palette.setColor(QPalette::WindowText, controls::colour(ink));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void fillButtonFace(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ButtonText));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace tipor3
