#pragma once

#include <QGroupBox>

class QLabel;
class QPushButton;

namespace tipor3 {

// Frame4: how to install the display font, with a button that reads as
// Russian exactly when the font is in place.
class FontHelpPanel final : public QGroupBox {
    Q_OBJECT

public:
    explicit FontHelpPanel(QWidget *parent = nullptr);


    QPushButton *testButton() const { return m_testButton; }

private:
    QPushButton *m_testButton = nullptr;
};

} // namespace tipor3
