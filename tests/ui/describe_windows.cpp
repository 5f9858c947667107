// Prints what the running windows show, as describe_layout prints what the
// layout says, read from the widgets on an offscreen screen: each named
// control's place in its window's client area, its accessible name and its
// place in the Tab order, with the panels shut and with both open.
//   describe_windows      one JSON object a line, "state" naming the case

#include "app/startup.h"
#include "ui/common/controls.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/usage_help_window.h"
#include "ui/main/main_window.h"

#include <QAccessible>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cstdio>

namespace tipor3 {
namespace {

// Every control of WINDOW's description that is a widget in ROOT, with CLIENT
// the widget its places are measured from.
void describe(const char *state, const layout::Window &window, QWidget *root, QWidget *client)
{
    // The Tab order as the keyboard walks it, from the window's first stop.
    QStringList order;
    QWidget *first = root->findChild<QWidget *>(controls::objectName(window.tabOrder.front()));
    for (QWidget *widget = first; widget;) {
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus))
            order << widget->objectName();
        widget = widget->nextInFocusChain();
        if (widget == first)
            break;
    }
    for (const layout::Control &control : window.controls) {
        auto *widget = root->findChild<QWidget *>(controls::objectName(control));
        if (!widget || !widget->isVisible())
            continue;
        const QPoint corner = widget->mapTo(client, QPoint(0, 0));
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        const QJsonObject line{{"state", state},
                               {"window", window.name},
                               {"name", control.name},
                               {"box", QJsonArray{corner.x(), corner.y(), widget->width(), widget->height()}},
                               {"spoken", face ? face->text(QAccessible::Name) : QString()},
                               {"tab", static_cast<int>(order.indexOf(widget->objectName()))}};
        std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    }
}

} // namespace
} // namespace tipor3

int main(int argc, char **argv)
{
    using namespace tipor3;
    QApplication application(argc, argv);
    prepareApplication();
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QWidget *client = window.centralWidget();
    describe("closed", controls::mainWindow, &window, client);
    window.showPanel(MainWindow::Panel::FontHelp);
    window.showPanel(MainWindow::Panel::Colour);
    describe("panels", controls::mainWindow, &window, client);
    window.showUsageHelp();
    describe("closed", controls::usageHelpWindow, window.usageHelpWindow(), window.usageHelpWindow());
    window.showAbout();
    describe("closed", controls::aboutDialog, window.aboutDialog(), window.aboutDialog());
    return 0;
}
