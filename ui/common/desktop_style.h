#pragma once

#include <QProxyStyle>

namespace tipor3 {

// The toolkit's own look (Fusion), for which the layout's captions are
// measured, with the keyboard of the desktops: Alt pressed and released
// alone selects the menu bar, as on Windows and KDE, and the selected menu
// title shows.
class DesktopStyle final : public QProxyStyle {
public:
    DesktopStyle();

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};

} // namespace tipor3
