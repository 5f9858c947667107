#pragma once

#include "core/composition.h"
#include "web/page/about_dialog.h"
#include "web/page/colour_panel.h"
#include "web/page/dom.h"
#include "web/page/font_help_panel.h"
#include "web/page/usage_help_window.h"

#include <string_view>

namespace tipor3::web {

// Form1, the page itself: the on-screen ЙЦУКЕН keyboard, the composed text
// and the keys to type for it, mirrored into the title, with its menus,
// panels and windows.  Everything happens in the handler of one event.
class MainPage {
public:
    // Binds the page's code to the document the page was written with.
    MainPage();

private:
    void bindKeys();
    void bindMenus();
    void runCommand(std::string_view name);
    void showComposition();
    void announce(const std::u16string &words);

    void openMenu(dom::val title, bool focusFirst);
    void closeMenus();
    void selectMenuBar();
    void leaveMenuBar();
    void keyDown(dom::val event);
    void keyUp(dom::val event);

    Composition m_composition;
    ColourPanel m_colourPanel;
    FontHelpPanel m_fontHelpPanel;
    UsageHelpWindow m_usageHelp;
    AboutDialog m_about;
    // Where the focus was before the menu bar took the keyboard.
    dom::FocusReturn m_beforeMenus;
    bool m_altAlone = false;
};

} // namespace tipor3::web
