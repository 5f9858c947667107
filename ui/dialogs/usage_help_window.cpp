#include "ui/dialogs/usage_help_window.h"

#include "ui/common/fonts.h"
#include "ui/common/glyphs.h"
#include "platform/platform.h"
#include "ui/common/place.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

namespace tipor3 {

UsageHelpWindow::UsageHelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(controls::objectName(controls::usageHelpWindow));
    setWindowTitle(controls::text(controls::usageHelpWindow));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(controls::size(controls::usageHelpWindow));

    auto *text = place(new QLabel(this), controls::usageHelpLabel);
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    text->setWordWrap(true);

    m_ok = place(new QPushButton(this), controls::usageHelpOkButton);
    m_ok->setFocus();
    connect(m_ok, &QPushButton::clicked, this, &UsageHelpWindow::putAway);
}

void UsageHelpWindow::putAway()
{
    m_place = geometry().topLeft();
    hide();
}

void UsageHelpWindow::showEvent(QShowEvent *event)
{
    // A window manager places a window shown again as it places new ones,
    // and may have left the hidden window at its frame's place.  A place the
    // program asks for is kept: the one the user left the window at.
    if (m_place && windowHandle())
        windowHandle()->setPosition(*m_place);
    else if (windowHandle())
        platform::placeAsSystemDefault(windowHandle());
    QWidget::showEvent(event);
}

void UsageHelpWindow::keyPressEvent(QKeyEvent *event)
{
    // OK is the only control that takes focus, so Enter means OK.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_ok->hasFocus()) {
        m_ok->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace tipor3
