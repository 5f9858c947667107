// Prints the places the end-to-end tests click and look at, as shell
// variables, from the program's own layout:
//   NAME="LEFT TOP WIDTH HEIGHT"
// in twips, within the main window's client area (a panel's controls with
// the panel's offset added), the usage-help window or the About dialog.

#include "core/key_map.h"
#include "core/layout.h"

#include <cstdio>
#include <string>

namespace {

using tipor3::layout::Control;
using tipor3::layout::Window;

void print(const char *variable, const Control &control, const Control &parent = {})
{
    std::printf("%s=\"%d %d %d %d\"\n", variable, parent.left + control.left, parent.top + control.top,
                control.width, control.height);
}

void print(const char *variable, const Window &window)
{
    std::printf("%s=\"%d %d %d %d\"\n", variable, window.left, window.top, window.width, window.height);
}

} // namespace

int main()
{
    namespace controls = tipor3::layout;
    std::printf("# Made by e2e_places from the program's layout.\n");
    print("MAIN_CLIENT", controls::mainWindow);
    // KEY_ROW_COLUMN, as the key map numbers them: KEY_1_1 is Й.
    for (const tipor3::KeyDef &key : tipor3::kKeyMap.all()) {
        const std::string name = "KEY_" + std::to_string(key.row) + "_" + std::to_string(key.column);
        print(name.c_str(), *controls::find(controls::mainWindow, key.name));
    }
    print("CLEAN_BUTTON", controls::cleanButton);
    print("COLOUR_BUTTON", controls::colourButton);
    print("CHANGE_COLOUR_BUTTON", controls::changeColourButton, controls::colourPanel);
    print("CLOSE_COLOUR_BUTTON", controls::closeColourButton, controls::colourPanel);
    print("FONT_TEST_BUTTON", controls::fontTestButton, controls::fontHelpPanel);
    print("USAGE_HELP_OK_BUTTON", controls::usageHelpOkButton);
    print("ABOUT_DIALOG", controls::aboutDialog);
    print("ABOUT_OK_BUTTON", controls::aboutOkButton);
    return 0;
}
