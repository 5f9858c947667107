#include "ui/main/font_help_panel.h"

#include "ui/common/control_widgets.h"
#include "ui/common/controls.h"

#include <QPushButton>

namespace tipor3 {

FontHelpPanel::FontHelpPanel(QWidget *parent)
    : QGroupBox(parent)
{
    const controls::Control &panel = controls::fontHelpPanel;
    setTitle(controls::caption(panel));
    dress(this, panel);
    makeChildren(controls::mainWindow, panel.name, this);

    m_testButton = findChild<QPushButton *>(controls::objectName(controls::fontTestButton));
    connect(m_testButton, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

} // namespace tipor3
