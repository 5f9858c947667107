#include "ui/main/colour_panel.h"

#include "ui/common/colour_sample.h"
#include "ui/common/control_widgets.h"
#include "ui/common/controls.h"

#include <QPushButton>

namespace tipor3 {

ColourPanel::ColourPanel(std::unique_ptr<ColourChooser> chooser, QWidget *parent)
    : QGroupBox(parent)
    , m_chooser(chooser ? std::move(chooser) : std::make_unique<DialogColourChooser>())
{
    const controls::Control &panel = controls::colourPanel;
    setTitle(controls::caption(panel));
    dress(this, panel);
    makeChildren(controls::mainWindow, panel.name, this);

    m_sample = findChild<ColourSample *>(controls::objectName(controls::colourSample));
    m_change = findChild<QPushButton *>(controls::objectName(controls::changeColourButton));
    m_close = findChild<QPushButton *>(controls::objectName(controls::closeColourButton));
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
