#include "ui/main/colour_chooser.h"

#include "platform/platform.h"

#include <QColorDialog>
#include <QWidget>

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
    if (platform::hasColourChooser())
        return platform::askColour(parent ? parent->window()->windowHandle() : nullptr, current);
    const QColor chosen = QColorDialog::getColor(current, parent);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

} // namespace tipor3
