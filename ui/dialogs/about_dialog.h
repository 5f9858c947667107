#pragma once

#include <QDialog>

namespace tipor3 {

// frmAbout: the program's icon, title, version and a credit line.  It is
// built anew each time it is opened and destroyed when closed.
class AboutDialog final : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);

    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

};

} // namespace tipor3
