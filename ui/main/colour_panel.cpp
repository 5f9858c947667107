/*
 * Builds a group box that shows a colour sample beside buttons to change it and to close the box.
 * A confirmed choice goes from the chooser to the sample and then out through colourChosen; the
 * panel itself recolours nothing else.
 */
#include "ui/main/colour_panel.h"

#include "ui/common/fonts.h"
#include "ui/common/glyphs.h"
#include "ui/common/place.h"
#include "ui/main/colour_sample.h"

#include <QLabel>
#include <QPushButton>

namespace tipor3 {
// A null chooser is replaced here, so changeColour() can use m_chooser without a check.
ColourPanel::ColourPanel(std::unique_ptr<ColourChooser> chooser, QWidget *parent)
    : QGroupBox(parent)
    , m_chooser(chooser ? std::move(chooser) : std::make_unique<DialogColourChooser>())
{
    const QFont font = fonts::display(fonts::kLargePoints);
    place(this, controls::colourPanel, font);
    setGlyphCaption(this, u"Настройка цвета");

    setGlyphCaption(place(new QLabel(this), controls::currentColourLabel, font), u"Текущий цвет:");

    m_sample = place(new ColourSample(this), controls::colourSample, font);
    // Until a colour is chosen the sample shows the theme's scroll-bar track colour.
    m_sample->setFillColour(palette().color(QPalette::Midlight));

    m_change = place(new QPushButton(this), controls::changeColourButton, font);
    setGlyphCaption(m_change, u"ИЗМЕНИТЬ");
    m_close = place(new QPushButton(this), controls::closeColourButton, font);
    setGlyphCaption(m_close, u"ЗАКРЫТЬ");

    connect(m_change, &QPushButton::clicked, this, &ColourPanel::changeColour);
    // Closing only hides the panel, so its sample and chooser keep their colour for the next
    // opening.
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);
    // An explicit hide keeps the panel from appearing along with its parent; it needs its own
    // show().
    hide();
}

void ColourPanel::changeColour()
{
    // A cancelled chooser changes nothing.
    if (!m_chooser->showColour(window()))
        return;
    m_sample->setFillColour(m_chooser->colour());
    emit colourChosen(m_chooser->colour());
}

} // namespace tipor3
