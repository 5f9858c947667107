#pragma once

#include <QPoint>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <optional>

class QPushButton;
class QScreen;

namespace tipor3 {

// Form2: one sentence on how to use the program.  OK hides the window for
// the next time; the close box destroys it.
class UsageHelpWindow final : public QWidget {
    Q_OBJECT

public:
    explicit UsageHelpWindow(QScreen *screen = nullptr, QWidget *parent = nullptr);

    QPushButton *okButton() const { return m_ok; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void putAway();

    QPushButton *m_ok = nullptr;
    std::optional<QPoint> m_place;
    QPointer<QScreen> m_home;
    bool m_placing = false;
};

} // namespace tipor3
