#pragma once

#include "composition.h"

#include <QColor>
#include <QMainWindow>

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;

namespace tipor3 {

class TextLineLabel;

// Form1: the on-screen ЙЦУКЕН keyboard, the composed text and the keys to
// type for it, mirrored into the title.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    static inline const QString kCaption = QStringLiteral("tIPOR 3.0 BY MIRNEL");

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    const Composition &composition() const { return m_composition; }

    void clear();

    void setBackgroundColour(const QColor &colour);
    QColor backgroundColour() const;

signals:
    // Emitted by the commands that later windows and panels serve.
    void colourPanelRequested();
    void fontHelpRequested();
    void usageHelpRequested();
    void aboutRequested();

private:
    void buildBanner();
    void buildKeys(KeyGroup group);
    void buildTextFrames();
    void buildCommandButtons();
    void buildMenuBar();
    void chainFocus();
    void placeCentred();

    const KeyDef &keyOf(QAbstractButton *button) const;
    void press(QAbstractButton *key);
    void showDisplayText();
    void showKeystrokeText(std::string_view keystrokeText);

    Composition m_composition;
    QWidget *m_client = nullptr;
    QButtonGroup *m_keys = nullptr;
    QGroupBox *m_displayFrame = nullptr;
    QGroupBox *m_keystrokeFrame = nullptr;
    TextLineLabel *m_displayLabel = nullptr;
    TextLineLabel *m_keystrokeLabel = nullptr;
    QPushButton *m_cleanButton = nullptr;
    QPushButton *m_colourButton = nullptr;
};

} // namespace tipor3
