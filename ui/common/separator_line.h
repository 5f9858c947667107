#pragma once

#include <QColor>
#include <QWidget>

namespace tipor3 {

// A straight horizontal line of a given colour and width, drawn inside its bounds.
class SeparatorLine final : public QWidget {
    Q_OBJECT

public:
    SeparatorLine(const QColor &colour, QWidget *parent);

    QColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
};

} // namespace tipor3
