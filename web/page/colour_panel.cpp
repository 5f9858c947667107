#include "web/page/colour_panel.h"

#include "web/page_ids.h"

#include <string>

namespace tipor3::web {

ColourPanel::ColourPanel()
    : Panel(layout::colourPanel)
{
    using dom::val;
    val chooser = dom::byId(layout::colourChooser.name);
    dom::on(dom::byId(layout::changeColourButton.name), "click", [chooser](val) { chooser.call<void>("click"); });
    dom::on(dom::byId(layout::closeColourButton.name), "click", [this](val) { hide(); });
    // The chosen colour becomes the window's background, and the sample
    // shows the background.
    dom::on(chooser, "change", [](val event) {
        val client = dom::byId(clientId(layout::mainWindow));
        client["style"].set("background", event["target"]["value"]);
        dom::byId(layout::colourSample.name)["style"].set("background", client["style"]["background"]);
    });
}

} // namespace tipor3::web
