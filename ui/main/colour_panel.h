#pragma once

#include <QGroupBox>

class QLabel;
class QPushButton;

namespace tipor3 {

class ColourSample;

// Frame3: shows the current background colour and lets the user change it.
class ColourPanel final : public QGroupBox {
    Q_OBJECT

public:
    explicit ColourPanel(QWidget *parent = nullptr);

    ColourSample *sample() const { return m_sample; }
    QPushButton *changeButton() const { return m_change; }
    QPushButton *closeButton() const { return m_close; }

signals:
    void changeRequested();

private:
    ColourSample *m_sample = nullptr;
    QPushButton *m_change = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace tipor3
