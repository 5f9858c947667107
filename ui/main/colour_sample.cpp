/*
 * Paints a bordered rectangle, repainting whenever its fill is set.
 */
#include "ui/main/colour_sample.h"

#include <QPainter>

namespace tipor3 {
namespace {
const QColor kBorder(64, 64, 64);
} // namespace

ColourSample::ColourSample(QWidget *parent)
    : QWidget(parent)
{
    // Qt no longer clears the background first, so paintEvent must cover every pixel.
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
    painter.setPen(kBorder);
    // A one-pixel outline reaches one past the given width: 10 pixels need a rectangle of 9.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace tipor3
