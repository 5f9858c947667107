#pragma once

#include <QColor>
#include <QWidget>

namespace tipor3 {

// A filled rectangle with a border drawn inside its bounds.
class ColourSample final : public QWidget {
    Q_OBJECT

public:
    explicit ColourSample(const QColor &edge = Qt::black, QWidget *parent = nullptr);

    void setFillColour(const QColor &colour);
    QColor fillColour() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_edge;
    QColor m_fill;
};

} // namespace tipor3
