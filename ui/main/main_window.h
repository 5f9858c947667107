#pragma once

#include "core/composition.h"
#include "ui/common/controls.h"
#include "ui/main/colour_chooser.h"

#include <QColor>
#include <QMainWindow>
#include <QPointer>

#include <memory>

class QButtonGroup;

namespace tipor3 {

class AboutDialog;
class ColourPanel;
class FontHelpPanel;
class TextLineLabel;
class UsageHelpWindow;

// Form1: the on-screen ЙЦУКЕН keyboard, the composed text and the keys to
// type for it, mirrored into the title.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    // The title until the first press or clear.
    static inline const QString kCaption = controls::utf16(controls::mainWindow.caption);

    enum class Panel { Colour, FontHelp };

    // Without a chooser the toolkit's colour dialog is used.
    explicit MainWindow(std::unique_ptr<ColourChooser> chooser = nullptr, QWidget *parent = nullptr);
    ~MainWindow() override;

    const Composition &composition() const { return m_composition; }

    void clear();

    void setBackgroundColour(const QColor &colour);
    QColor backgroundColour() const;

    void showPanel(Panel panel);
    void hidePanel(Panel panel);

    void showUsageHelp();
    void showAbout();

    // The secondary windows, while they exist.
    UsageHelpWindow *usageHelpWindow() const;
    AboutDialog *aboutDialog() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildKeys();
    void buildMenuBar();
    void chainFocus();
    void runCommand(std::string_view name);
    ColourPanel *colourPanel();
    FontHelpPanel *fontHelpPanel();

    const KeyDef &keyAt(int id) const;
    void showTexts();
    void showComposition();

    Composition m_composition;
    QWidget *m_client = nullptr;
    QButtonGroup *m_keys = nullptr;
    TextLineLabel *m_displayLabel = nullptr;
    TextLineLabel *m_keystrokeLabel = nullptr;
    // The panels are made when first opened; the chooser waits for its panel.
    std::unique_ptr<ColourChooser> m_chooser;
    ColourPanel *m_colourPanel = nullptr;
    FontHelpPanel *m_fontHelpPanel = nullptr;
    QPointer<UsageHelpWindow> m_usageHelp;
    QPointer<AboutDialog> m_about;
};

} // namespace tipor3
