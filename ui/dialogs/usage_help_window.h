#pragma once

#include <QWidget>

class QPushButton;

namespace tipor3 {

// Form2: one sentence on how to use the program.  OK hides the window for
// the next time; the close box destroys it.
class UsageHelpWindow final : public QWidget {
    Q_OBJECT

public:
    explicit UsageHelpWindow(QWidget *parent = nullptr);

    QPushButton *okButton() const { return m_ok; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPushButton *m_ok = nullptr;
};

} // namespace tipor3
