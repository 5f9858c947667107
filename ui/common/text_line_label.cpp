#include "ui/common/text_line_label.h"

#include "ui/common/glyphs.h"

#include <QEvent>
#include <QFontMetrics>

#include <algorithm>

namespace tipor3 {

TextLineLabel::TextLineLabel(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
}

void TextLineLabel::showStartOf(std::string_view latin1Text)
{
    // An empty text needs no measuring, which keeps the start quick.
    const auto shown = latin1Text.empty()
        ? std::size_t{0}
        : std::min<std::size_t>(latin1Text.size(), static_cast<std::size_t>(visibleCharacterLimit()));
    const std::string_view start = latin1Text.substr(0, shown);
    setText(screenText(start));
    // An empty label is read by the caption of its frame, as the toolkit
    // does, but in Cyrillic rather than glyph text.
    if (m_spokenAsCyrillic)
        setAccessibleName(start.empty() && parentWidget() ? parentWidget()->accessibleName() : cyrillicText(start));
}

void TextLineLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_limit = -1;
    QLabel::changeEvent(event);
}

void TextLineLabel::resizeEvent(QResizeEvent *event)
{
    m_limit = -1;
    QLabel::resizeEvent(event);
}

int TextLineLabel::visibleCharacterLimit()
{
    if (m_limit < 0) {
        // Even a line of the narrowest character cannot hold more than this.
        const QFontMetrics metrics(font());
        int narrowest = metrics.maxWidth();
        for (int code = 0x20; code <= 0xFF; ++code) {
            const QChar c(code);
            if (c.isPrint())
                narrowest = std::min(narrowest, metrics.horizontalAdvance(c));
        }
        m_limit = width() / std::max(1, narrowest) + 2;
    }
    return m_limit;
}

} // namespace tipor3
