#include "ui/dialogs/usage_help_window.h"

#include "ui/common/fonts.h"
#include "ui/common/glyphs.h"
#include "ui/common/units.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

namespace tipor3 {

UsageHelpWindow::UsageHelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("HELP!!!"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(twipsSize(9090, 2865));

    auto *text = new QLabel(this);
    setGlyphCaption(text, u"Много говорить не буду - и так все ясно: С Помощью виртуальной клавиатуры набираем слово, "
                          u"переключаемся на русский и набираем весь текст из последнего фрейма. Вот и всЕ!");
    text->setObjectName(QStringLiteral("Label6"));
    text->setGeometry(twipsRect(120, 120, 8895, 2175));
    text->setFont(fonts::display(20.25));
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    text->setWordWrap(true);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("Command1"));
    m_ok->setGeometry(twipsRect(3360, 2400, 2415, 375));
    m_ok->setFont(fonts::display(14.25));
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
