#pragma once

#include "app/startup.h"
#include "tests/ui/scripted_colour_chooser.h"
#include "tests/ui/ui_test_support.h"
#include "ui/main/main_window.h"

#include <QObject>

#include <initializer_list>
#include <memory>

namespace tipor3::test {

// Gives every test function a main window of its own, shown and on screen,
// whose colour chooser answers as the test scripts it.
class MainWindowFixture : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<MainWindow> m_window;
    ScriptedColourChooser *m_chooser = nullptr;

    // Each panel is made when first opened: these open PANELS in turn and
    // close them again, so that they exist, hidden.
    void makePanels(std::initializer_list<MainWindow::Panel> panels = {MainWindow::Panel::Colour,
                                                                       MainWindow::Panel::FontHelp})
    {
        for (const MainWindow::Panel panel : panels) {
            m_window->showPanel(panel);
            m_window->hidePanel(panel);
        }
    }

private slots:
    void initTestCase() { prepareApplication(); }

    void init()
    {
        auto chooser = std::make_unique<ScriptedColourChooser>();
        m_chooser = chooser.get();
        m_window = std::make_unique<MainWindow>(std::move(chooser));
        showAndWait(m_window.get());
    }

    void cleanup()
    {
        m_window.reset();
        m_chooser = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace tipor3::test
