#include "web/page/panel.h"

#include "web/page_ids.h"

namespace tipor3::web {

Panel::Panel(const layout::Control &panel)
    : m_element(dom::byId(panel.name))
{
}

void Panel::show()
{
    if (!dom::isHidden(m_element))
        return;
    m_focus.remember();
    dom::setHidden(m_element, false);
}

void Panel::hide()
{
    dom::setHidden(m_element, true);
    m_focus.giveBack(dom::byId(firstStopId(layout::mainWindow)));
}

} // namespace tipor3::web
