#include "web/page/font_help_panel.h"

namespace tipor3::web {

FontHelpPanel::FontHelpPanel()
    : Panel(layout::fontHelpPanel)
{
    dom::on(dom::byId(layout::fontTestButton.name), "click", [this](dom::val) { hide(); });
}

} // namespace tipor3::web
