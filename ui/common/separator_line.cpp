#include "ui/common/separator_line.h"

#include <QPainter>

namespace tipor3 {

SeparatorLine::SeparatorLine(const QColor &colour, QWidget *parent)
    : QWidget(parent)
    , m_colour(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SeparatorLine::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_colour);
}

} // namespace tipor3
