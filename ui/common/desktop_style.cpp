#include "ui/common/desktop_style.h"

namespace tipor3 {

DesktopStyle::DesktopStyle()
    : QProxyStyle(QStringLiteral("Fusion"))
{
}

int DesktopStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returnData) const
{
    if (hint == SH_MenuBar_AltKeyNavigation)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace tipor3
