#include "ui/common/coloured_button.h"

#include <QPainter>

namespace tipor3 {
namespace {

constexpr int kEdge = 2;
const QColor kLight(0xf4, 0xf4, 0xf4);
const QColor kDark(0x40, 0x40, 0x40);

// A frame kEdge pixels wide, `topLeft` along the top and left, `bottomRight`
// along the others, meeting on the diagonals as a bevel does.
void drawEdge(QPainter &painter, const QRect &rect, const QColor &topLeft, const QColor &bottomRight)
{
    for (int i = 0; i < kEdge; ++i) {
        const int left = rect.left() + i;
        const int top = rect.top() + i;
        const int right = rect.right() - i;
        const int bottom = rect.bottom() - i;
        painter.fillRect(left, top, right - left + 1, 1, topLeft);
        painter.fillRect(left, top, 1, bottom - top + 1, topLeft);
        painter.fillRect(left + 1, bottom, right - left, 1, bottomRight);
        painter.fillRect(right, top + 1, 1, bottom - top, bottomRight);
    }
}

} // namespace

ColouredButton::ColouredButton(const QString &text, const QColor &colour, const QColor &ink, QWidget *parent)
    : QPushButton(text, parent)
    , m_colour(colour)
    , m_ink(ink)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColouredButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, m_colour);
    if (isDown())
        drawEdge(painter, area, kDark, kLight);
    else if (hasFocus())
        drawEdge(painter, area, Qt::black, Qt::black);
    else
        drawEdge(painter, area, kLight, kDark);

    // A blank caption (the space key's) has no ink; not drawing it spares
    // the start loading a font face for nothing.
    if (this->text().trimmed().isEmpty())
        return;
    QRect text = area.adjusted(kEdge, kEdge, -kEdge, -kEdge);
    if (isDown())
        text.translate(1, 1);
    painter.setPen(m_ink);
    painter.setFont(font());
    painter.drawText(text, Qt::AlignCenter | Qt::TextShowMnemonic, this->text());
}

} // namespace tipor3
