#include "ui/main/main_window.h"

#include "ui/common/coloured_button.h"
#include "ui/common/fixed_size.h"
#include "ui/common/fonts.h"
#include "ui/common/glyphs.h"
#include "ui/common/place.h"
#include "platform/platform.h"
#include "ui/common/units.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/usage_help_window.h"
#include "ui/main/colour_chooser.h"
#include "ui/main/colour_panel.h"
#include "ui/main/font_help_panel.h"
#include "ui/main/text_line_label.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include <utility>
#include <vector>

namespace tipor3 {
namespace {

QString bannerText()
{
    return QString::fromLatin1(controls::kBannerText.data(), static_cast<qsizetype>(controls::kBannerText.size()))
        + QStringLiteral("%1 %2 - on-screen Russian keyboard")
              .arg(applicationText(ApplicationInfo::title), applicationText(ApplicationInfo::shortVersion));
}

// The monitor the user is at: the one holding the pointer, else the primary.
QScreen *screenOfUser()
{
    if (QScreen *pointed = QGuiApplication::screenAt(QCursor::pos()))
        return pointed;
    return QGuiApplication::primaryScreen();
}

// A background of the window's own with black text on it, readable under
// any theme.
void fillBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, controls::colour(controls::kTextOnColour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The theme's button face, with the theme's text for it: frames and panels
// follow the theme, dark or light.
void fillButtonFace(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ButtonText));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

MainWindow::MainWindow(std::unique_ptr<ColourChooser> chooser, QWidget *parent)
    // A fixed frame on Windows: without it the system gives every window
    // resize borders, though this one keeps its size.
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                              | Qt::MSWindowsFixedSizeDialogHint)
    , m_chooser(std::move(chooser))
{
    setObjectName(controls::objectName(controls::mainWindow));
    setWindowTitle(kCaption);
    setWindowIcon(QApplication::windowIcon());
    // The window manager's frame depends on the window's kind and on whether
    // it can be resized: with its flags, title and a fixed size set, the
    // manager can tell the frame while the window is built.  The size itself
    // follows from the layout, with the menu bar.
    setFixedSize(controls::size(controls::mainClient));
    winId();
    platform::placeCentred(windowHandle(), screenOfUser());

    m_client = new QWidget(this);
    m_client->setObjectName(controls::objectName(controls::mainClient));
    m_client->setFixedSize(controls::size(controls::mainClient));
    fillButtonFace(m_client);
    setCentralWidget(m_client);

    // Children are created from the bottom of the drawing order to the top.
    m_keys = new QButtonGroup(this);
    connect(m_keys, &QButtonGroup::idClicked, this,
            [this](int id) { m_composition.press(keyAt(id)); });
    buildBanner();
    buildKeys(KeyGroup::Letter);
    buildTextFrames();
    buildKeys(KeyGroup::Bottom);
    buildCommandButtons();
    buildMenuBar();
    chainFocus();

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
        m_usageHelp = new UsageHelpWindow;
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

void MainWindow::buildBanner()
{
    m_banner = place(new QLabel(bannerText(), m_client), controls::banner);
    m_banner->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_banner->setWordWrap(true);
    m_banner->setFrameStyle(QFrame::Box | QFrame::Plain);
    fillBackground(m_banner, controls::colour(controls::kBannerColour));
}

void MainWindow::buildKeys(KeyGroup group)
{
    const auto keys = kKeyMap.all();
    for (std::size_t index = 0; index < keys.size(); ++index) {
        const KeyDef &key = keys[index];
        if (key.group != group)
            continue;
        const char glyph = static_cast<char>(key.glyph);
        const QColor colour = controls::colour(controls::keyRow(key).colour);
        const controls::Control place = controls::keyControl(key);
        auto *button = tipor3::place(new ColouredButton(screenText({&glyph, 1}), colour, m_client), place,
                                     fonts::of(place.font));
        if (glyph != ' ')
            button->setAccessibleName(cyrillicText({&glyph, 1}));
        m_keys->addButton(button, static_cast<int>(index));
    }
}

// Each key's id in the button group is its index in the key map.
const KeyDef &MainWindow::keyAt(int id) const { return kKeyMap.all()[static_cast<std::size_t>(id)]; }

void MainWindow::buildTextFrames()
{
    const auto makeFrame = [this](const controls::Control &control) {
        auto *frame = place(new QGroupBox(m_client), control);
        fillButtonFace(frame);
        return frame;
    };
    const auto makeLabel = [](QGroupBox *frame, const controls::Control &control) {
        auto *label = place(new TextLineLabel(frame), control);
        fillBackground(label, controls::colour(controls::kTextColour));
        return label;
    };

    m_displayFrame = makeFrame(controls::displayFrame);
    m_displayLabel = makeLabel(m_displayFrame, controls::displayLabel);
    m_displayLabel->setSpokenAsCyrillic(true);
    m_keystrokeFrame = makeFrame(controls::keystrokeFrame);
    m_keystrokeLabel = makeLabel(m_keystrokeFrame, controls::keystrokeLabel);
}

void MainWindow::buildCommandButtons()
{
    const auto makeButton = [this](const controls::Control &control) {
        return place(new ColouredButton(QString(), controls::colour(controls::kCommandColour), m_client), control);
    };
    m_cleanButton = makeButton(controls::cleanButton);
    m_colourButton = makeButton(controls::colourButton);
    connect(m_cleanButton, &QPushButton::clicked, this, &MainWindow::clear);
    connect(m_colourButton, &QPushButton::clicked, this, [this] { showPanel(Panel::Colour); });
}

void MainWindow::buildMenuBar()
{
    const auto addItem = [this](QMenu *menu, const controls::Control &control, auto action) {
        QAction *item = menu->addAction(controls::text(control));
        item->setObjectName(controls::objectName(control));
        connect(item, &QAction::triggered, this, action);
    };

    // Shaping the menu font's texts would load its layout tables, about
    // 650 KiB of the program's resident memory.
    menuBar()->setFont(fonts::desktopUnshaped());
    const auto addMenu = [this](const controls::Control &control) {
        QMenu *menu = menuBar()->addMenu(controls::text(control));
        menu->setObjectName(controls::objectName(control));
        menu->setFont(fonts::desktopUnshaped());
        return menu;
    };

    QMenu *mainMenu = addMenu(controls::mainMenu);
    addItem(mainMenu, controls::cleanItem, &MainWindow::clear);
    addItem(mainMenu, controls::colourItem, [this] { showPanel(Panel::Colour); });

    QMenu *helpMenu = addMenu(controls::helpMenu);
    addItem(helpMenu, controls::fontHelpItem, [this] { showPanel(Panel::FontHelp); });
    addItem(helpMenu, controls::usageHelpItem, &MainWindow::showUsageHelp);
    addItem(helpMenu, controls::aboutItem, &MainWindow::showAbout);

    // F10 opens the first menu, as desktops have it; Escape leaves it.
    auto *f10 = new QShortcut(Qt::Key_F10, this);
    connect(f10, &QShortcut::activated, this, [this, mainMenu] { menuBar()->setActiveAction(mainMenu->menuAction()); });
}

void MainWindow::chainFocus()
{
    // Tab runs through the keys in the layout's order, then the command
    // buttons and those of an open panel.
    std::vector<QWidget *> order;
    for (const std::string_view name : controls::kKeyTabOrder)
        order.push_back(m_keys->button(static_cast<int>(kKeyMap.byName(name) - kKeyMap.all().data())));
    order.insert(order.end(), {m_cleanButton, m_colourButton});
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    order.front()->setFocus();
}

// The panels are hidden at the start, and most runs never open one: each is
// made when first opened, which spares the window's construction their
// widgets.  The colour panel lies above the font help when both are open,
// and Tab reaches its buttons, then the font help's, after COLOR.
ColourPanel *MainWindow::colourPanel()
{
    if (!m_colourPanel) {
        m_colourPanel = new ColourPanel(std::move(m_chooser), m_client);
        fillButtonFace(m_colourPanel);
        connect(m_colourPanel, &ColourPanel::colourChosen, this, &MainWindow::setBackgroundColour);
        setTabOrder(m_colourButton, m_colourPanel->changeButton());
        setTabOrder(m_colourPanel->changeButton(), m_colourPanel->closeButton());
    }
    return m_colourPanel;
}

FontHelpPanel *MainWindow::fontHelpPanel()
{
    if (!m_fontHelpPanel) {
        m_fontHelpPanel = new FontHelpPanel(m_client);
        fillButtonFace(m_fontHelpPanel);
        if (m_colourPanel)
            m_fontHelpPanel->stackUnder(m_colourPanel);
        setTabOrder(m_colourPanel ? m_colourPanel->closeButton() : m_colourButton, m_fontHelpPanel->testButton());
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
