/*
 * Each change updates both texts before notifying, so a listener never finds them out of step;
 * clearing empty texts still notifies.
 */
#include "core/composition.h"

namespace tipor3 {

void Composition::press(const KeyDef &key)
{
    m_displayText.push_back(static_cast<char>(key.glyph));
    m_keystrokeText.append(key.keystroke);
    notify();
}

void Composition::clear()
{
    m_displayText.clear();
    m_keystrokeText.clear();
    notify();
}

void Composition::notify() const
{
    if (m_listener)
        m_listener(m_keystrokeText);
}

} // namespace tipor3
