#include "ui/main/colour_panel.h"

#include "ui/common/fonts.h"
#include "ui/common/glyphs.h"
#include "ui/common/place.h"
#include "ui/main/colour_sample.h"

#include <QLabel>
#include <QPushButton>

namespace tipor3 {
ColourPanel::ColourPanel(std::unique_ptr<ColourChooser> chooser, QWidget *parent)
    : QGroupBox(parent)
    , m_chooser(chooser ? std::move(chooser) : std::make_unique<DialogColourChooser>())
{
    place(this, controls::colourPanel);
    place(new QLabel(this), controls::currentColourLabel);

    m_sample = place(new ColourSample(this), controls::colourSample);
    // Until a colour is chosen the sample shows the theme's scroll-bar track colour.
    m_sample->setFillColour(palette().color(QPalette::Midlight));

    m_change = place(new QPushButton(this), controls::changeColourButton);
    m_close = place(new QPushButton(this), controls::closeColourButton);

    connect(m_change, &QPushButton::clicked, this, &ColourPanel::changeColour);
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);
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
