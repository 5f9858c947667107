#pragma once

#include <QDialog>

class QScreen;

namespace tipor3 {

// frmAbout: the program's icon, title, version and a credit line.  It is
// built anew each time it is opened and destroyed when closed.
class AboutDialog final : public QDialog {
    Q_OBJECT

public:
    // Opens at its fixed place on SCREEN (the primary one where none is given).
    explicit AboutDialog(QScreen *screen = nullptr, QWidget *parent = nullptr);

    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

};

} // namespace tipor3
