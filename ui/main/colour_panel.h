#pragma once

#include "ui/main/colour_chooser.h"

#include <QGroupBox>

#include <memory>

class QLabel;
class QPushButton;

namespace tipor3 {

class ColourSample;

// Frame3: shows the current background colour and lets the user change it
// through its chooser (CommonDialog1).
class ColourPanel final : public QGroupBox {
    Q_OBJECT

public:
    // Without a chooser the toolkit's colour dialog is used.
    explicit ColourPanel(std::unique_ptr<ColourChooser> chooser = nullptr, QWidget *parent = nullptr);

    ColourSample *sample() const { return m_sample; }
    QPushButton *changeButton() const { return m_change; }
    QPushButton *closeButton() const { return m_close; }

signals:
    // The user confirmed a colour in the chooser; the sample already shows it.
    void colourChosen(const QColor &colour);

private:
    void changeColour();

    std::unique_ptr<ColourChooser> m_chooser;
    ColourSample *m_sample = nullptr;
    QPushButton *m_change = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace tipor3
