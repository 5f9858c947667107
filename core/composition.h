#pragma once

#include "core/glyph_text.h"
#include "core/key_map.h"

#include <functional>
#include <string>
#include <string_view>

namespace tipor3 {

// The two texts built by clicking keys: what was typed, as glyph text, and
// the keys to type on a US keyboard with the system set to Russian.
class Composition final {
public:
    using Listener = std::function<void(std::string_view keystrokeText)>;

    void press(const KeyDef &key);
    void clear();

    const GlyphText &displayText() const { return m_displayText; }
    const std::string &keystrokeText() const { return m_keystrokeText; }

    // Called with the new keystroke text after every press and clear.
    void onKeystrokeTextChanged(Listener listener) { m_listener = std::move(listener); }

private:
    void notify() const;

    GlyphText m_displayText;
    std::string m_keystrokeText;
    Listener m_listener;
};

} // namespace tipor3
