/*
 * Remembers a colour, offering it as the starting point each time the user is asked again.
 */
#include "ui/main/colour_chooser.h"

#include "platform/platform.h"

namespace tipor3 {

bool ColourChooser::showColour(QWidget *parent)
{
    const std::optional<QColor> chosen = ask(parent, m_colour);
    if (!chosen)
        return false;
    // An HSV answer, for instance, is stored as RGB.
    m_colour = chosen->toRgb();
    return true;
}

std::optional<QColor> DialogColourChooser::ask(QWidget *parent, const QColor &current)
{
    return platform::askColour(parent, current);
}

} // namespace tipor3
