#include "ui/common/desktop_style.h"

#include <QStyleOptionMenuItem>

namespace tipor3 {

DesktopStyle::DesktopStyle()
    : QProxyStyle(QStringLiteral("Fusion"))
{
}

void DesktopStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    // Fusion highlights a menu title only while its menu is open; a title
    // selected from the keyboard (Alt alone) or under the pointer shows too.
    if (element == CE_MenuBarItem && (option->state & State_Selected) && !(option->state & State_Sunken)) {
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            QStyleOptionMenuItem selected(*item);
            selected.state |= State_Sunken;
            QProxyStyle::drawControl(element, &selected, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

int DesktopStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returnData) const
{
    if (hint == SH_MenuBar_AltKeyNavigation)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace tipor3
