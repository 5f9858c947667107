#pragma once

#include <QColor>
#include <QPushButton>

namespace tipor3 {

// A push button drawn in exactly its colour with its text in its own ink, with a raised edge, a sunken one
// while pressed and a black one while focused.  The default style shades a
// button colour into a gradient; drawing it here is exact, and far cheaper
// to start than a style sheet on every key.
class ColouredButton final : public QPushButton {
    Q_OBJECT

public:
    ColouredButton(const QString &text, const QColor &colour, const QColor &ink, QWidget *parent = nullptr);

    QColor colour() const { return m_colour; }
    QColor ink() const { return m_ink; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
    QColor m_ink;
};

} // namespace tipor3
