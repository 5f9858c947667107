#include "ui/main/main_window.h"

#include "platform/platform.h"
#include "ui/common/control_widgets.h"
#include "ui/common/fixed_size.h"
#include "fonts/fonts.h"
#include "ui/common/text_line_label.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/usage_help_window.h"
#include "ui/main/colour_chooser.h"
#include "ui/main/colour_panel.h"
#include "ui/main/font_help_panel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCursor>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include <utility>

namespace tipor3 {
namespace {

// The monitor the user is at: the one holding the pointer, else the primary.
QScreen *screenOfUser()
{
    if (QScreen *pointed = QGuiApplication::screenAt(QCursor::pos()))
        return pointed;
    return QGuiApplication::primaryScreen();
}

} // namespace

MainWindow::MainWindow(std::unique_ptr<ColourChooser> chooser, QWidget *parent)
    : QMainWindow(parent, controls::windowFlags(controls::mainWindow.frame))
    , m_chooser(std::move(chooser))
{
    const controls::Window &form = controls::mainWindow;
    setObjectName(controls::objectName(form));
    setWindowTitle(kCaption);
    setWindowIcon(QApplication::windowIcon());
    // The window manager's frame depends on the window's kind and on whether
    // it can be resized: with its flags, title and a fixed size set, the
    // manager can tell the frame while the window is built.  The size itself
    // follows from the layout, with the menu bar.
    setFixedSize(controls::size(form));
    winId();
    platform::placeCentred(windowHandle(), screenOfUser());

    m_client = new QWidget(this);
    m_client->setObjectName(controls::objectName(form.client));
    m_client->setFixedSize(controls::size(form));
    fillButtonFace(m_client);
    setCentralWidget(m_client);

    // Children are made from the bottom of the drawing order to the top.
    makeChildren(form, {}, m_client);
    buildKeys();
    m_displayLabel = m_client->findChild<TextLineLabel *>(controls::objectName(controls::displayLabel));
    m_keystrokeLabel = m_client->findChild<TextLineLabel *>(controls::objectName(controls::keystrokeLabel));
    for (const controls::Control *command : {&controls::cleanButton, &controls::colourButton}) {
        auto *button = m_client->findChild<QPushButton *>(controls::objectName(*command));
        connect(button, &QPushButton::clicked, this, [this, name = command->name] { runCommand(name); });
    }
    buildMenuBar();
    chainFocus();
    m_client->findChild<QWidget *>(controls::objectName(form.tabOrder.front()))->setFocus();

    // Every press and clear changes both texts and then tells the listener.
    m_composition.onKeystrokeTextChanged([this](std::string_view) { showComposition(); });
    showTexts();

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
}

MainWindow::~MainWindow()
{
    // The secondary windows have no owner, so they go with the main window by hand.
    delete m_usageHelp;
    delete m_about;
}

void MainWindow::clear() { m_composition.clear(); }

void MainWindow::setBackgroundColour(const QColor &colour)
{
    QPalette palette = m_client->palette();
    palette.setColor(QPalette::Window, colour);
    m_client->setPalette(palette);
}

QColor MainWindow::backgroundColour() const { return m_client->palette().color(QPalette::Window); }

void MainWindow::showPanel(Panel panel)
{
    (panel == Panel::Colour ? static_cast<QWidget *>(colourPanel()) : fontHelpPanel())->show();
}

void MainWindow::hidePanel(Panel panel)
{
    if (QWidget *made = panel == Panel::Colour ? static_cast<QWidget *>(m_colourPanel) : m_fontHelpPanel)
        made->hide();
}

void MainWindow::showUsageHelp()
{
    if (!m_usageHelp)
        m_usageHelp = new UsageHelpWindow(screen());
    m_usageHelp->show();
    m_usageHelp->raise();
    m_usageHelp->activateWindow();
}

void MainWindow::showAbout()
{
    // The dialog has no taskbar button: minimised, it comes back only this
    // way, and where the window system cannot restore it, as a new one.
    if (m_about && m_about->windowHandle() && !platform::restoreMinimised(m_about->windowHandle()))
        delete m_about;
    if (!m_about)
        m_about = new AboutDialog(screen());
    m_about->setWindowState(m_about->windowState() & ~Qt::WindowMinimized);
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

UsageHelpWindow *MainWindow::usageHelpWindow() const { return m_usageHelp; }

AboutDialog *MainWindow::aboutDialog() const { return m_about; }

// The commands of the buttons and menu items, by the control's name.
void MainWindow::runCommand(std::string_view name)
{
    if (name == controls::cleanButton.name || name == controls::cleanItem.name)
        clear();
    else if (name == controls::colourButton.name || name == controls::colourItem.name)
        showPanel(Panel::Colour);
    else if (name == controls::fontHelpItem.name)
        showPanel(Panel::FontHelp);
    else if (name == controls::usageHelpItem.name)
        showUsageHelp();
    else if (name == controls::aboutItem.name)
        showAbout();
}

// Each key's id in the button group is its index in the key map.
void MainWindow::buildKeys()
{
    m_keys = new QButtonGroup(this);
    const auto keys = kKeyMap.all();
    for (std::size_t index = 0; index < keys.size(); ++index)
        m_keys->addButton(m_client->findChild<QPushButton *>(controls::objectName(keys[index].name)),
                          static_cast<int>(index));
    connect(m_keys, &QButtonGroup::idClicked, this, [this](int id) { m_composition.press(keyAt(id)); });
}

const KeyDef &MainWindow::keyAt(int id) const { return kKeyMap.all()[static_cast<std::size_t>(id)]; }

void MainWindow::buildMenuBar()
{
    // Shaping the menu font's texts would load its layout tables, about
    // 650 KiB of the program's resident memory.
    menuBar()->setFont(fonts::desktopUnshaped());
    QMenu *first = nullptr;
    for (const controls::Control &control : controls::mainWindow.controls) {
        if (control.role != controls::Role::Menu)
            continue;
        QMenu *menu = menuBar()->addMenu(controls::caption(control));
        menu->setObjectName(controls::objectName(control));
        menu->setFont(fonts::desktopUnshaped());
        for (const controls::Control &item : controls::mainWindow.controls) {
            if (item.role != controls::Role::Item || item.parent != control.name)
                continue;
            QAction *action = menu->addAction(controls::caption(item));
            action->setObjectName(controls::objectName(item));
            connect(action, &QAction::triggered, this, [this, name = item.name] { runCommand(name); });
        }
        if (!first)
            first = menu;
    }

    // F10 opens the first menu, as desktops have it; Escape leaves it.
    auto *f10 = new QShortcut(Qt::Key_F10, this);
    connect(f10, &QShortcut::activated, this, [this, first] { menuBar()->setActiveAction(first->menuAction()); });
}

// Tab runs through the buttons in the layout's order, those of a panel once
// the panel is made.
void MainWindow::chainFocus()
{
    QWidget *previous = nullptr;
    for (const std::string_view name : controls::mainWindow.tabOrder) {
        QWidget *next = m_client->findChild<QWidget *>(controls::objectName(name));
        if (!next)
            continue;
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
}

// The panels are hidden at the start, and most runs never open one: each is
// made when first opened, which spares the window's construction their
// widgets.  The colour panel lies above the font help when both are open.
ColourPanel *MainWindow::colourPanel()
{
    if (!m_colourPanel) {
        m_colourPanel = new ColourPanel(std::move(m_chooser), m_client);
        connect(m_colourPanel, &ColourPanel::colourChosen, this, &MainWindow::setBackgroundColour);
        chainFocus();
    }
    return m_colourPanel;
}

FontHelpPanel *MainWindow::fontHelpPanel()
{
    if (!m_fontHelpPanel) {
        m_fontHelpPanel = new FontHelpPanel(m_client);
        if (m_colourPanel)
            m_fontHelpPanel->stackUnder(m_colourPanel);
        chainFocus();
    }
    return m_fontHelpPanel;
}

void MainWindow::changeEvent(QEvent *event)
{
    // The text labels show as much as fits, which depends on the font.
    if (event->type() == QEvent::FontChange)
        showTexts();
    refuseMaximise(this, event);
    QMainWindow::changeEvent(event);
}

void MainWindow::showTexts()
{
    m_displayLabel->showStartOf(m_composition.displayText());
    m_keystrokeLabel->showStartOf(m_composition.keystrokeText());
}

void MainWindow::showComposition()
{
    showTexts();
    const std::string &keystrokes = m_composition.keystrokeText();
    const QString title = QString::fromLatin1(keystrokes.data(), static_cast<qsizetype>(keystrokes.size()));
    setWindowTitle(title);
    platform::keepTitleExact(windowHandle(), title);
}

} // namespace tipor3
