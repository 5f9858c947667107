#pragma once

#include <QLabel>

#include <string_view>

namespace tipor3 {

// One line of text that only ever shows its beginning.  The texts it shows
// grow without limit, so it hands the label just the prefix that could be
// visible, however long the whole text is.
class TextLineLabel final : public QLabel {
    Q_OBJECT

public:
    explicit TextLineLabel(QWidget *parent = nullptr);

    // Shows the start of `latin1Text`, one byte per character.  After a
    // change of font or size the owner shows the text again.
    void showStartOf(std::string_view latin1Text);

    // For glyph text: screen readers get the shown start in Cyrillic.
    void setSpokenAsCyrillic(bool cyrillic) { m_spokenAsCyrillic = cyrillic; }

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int visibleCharacterLimit();

    int m_limit = -1;
    bool m_spokenAsCyrillic = false;
};

} // namespace tipor3
