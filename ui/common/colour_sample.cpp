#include "ui/common/colour_sample.h"

#include <QPainter>

namespace tipor3 {
ColourSample::ColourSample(const QColor &edge, QWidget *parent)
    : QWidget(parent)
    , m_edge(edge)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColourSample::setFillColour(const QColor &colour)
{
    m_fill = colour;
    update();
}

void ColourSample::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_fill);
    painter.setPen(m_edge);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace tipor3
