#pragma once

#include "core/key_map.h"
#include "ui/common/units.h"

#include <QRect>
#include <QString>

#include <array>

// Every window and control of the layout that is not an on-screen key (the
// keys come from the key map): its object name, which the widgets carry and
// the tests look them up by, and its place in twips within its parent.
namespace tipor3::controls {

struct Control {
    const char *name;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr QRect geometry() const { return twipsRect(left, top, width, height); }
    constexpr QSize size() const { return twipsSize(width, height); }
    QString objectName() const { return QString::fromLatin1(name); }
};

// The on-screen keys lie in four rows of slots; a key fills its slots but
// for the gap between two keys.
inline constexpr int kKeySize = 615;
inline constexpr int kKeySlotPitch = 720;

struct KeyRow {
    int top;
    int firstLeft;
};

inline constexpr std::array<KeyRow, 4> kKeyRows{{
    {840, 480},
    {1560, 960},
    {2280, 1320},
    {3000, 600},
}};

constexpr Control keyControl(const KeyDef &key)
{
    const KeyRow &row = kKeyRows.at(static_cast<std::size_t>(key.row - 1));
    return {key.name.data(), row.firstLeft + kKeySlotPitch * (key.column - 1), row.top,
            kKeySlotPitch * key.span - (kKeySlotPitch - kKeySize), kKeySize};
}

// The main window and its client area.
inline constexpr Control mainWindow{"Form1", 0, 0, 9615, 7530};
inline constexpr Control mainClient{"Form1Client", 0, 0, 9615, 7530};
inline constexpr Control banner{"Label1", 0, 0, 9615, 735};
inline constexpr Control cleanButton{"Command40", 600, 3720, 4215, 465};
inline constexpr Control colourButton{"Command41", 4920, 3720, 4215, 465};
inline constexpr Control displayFrame{"Frame1", 120, 4440, 9375, 1455};
inline constexpr Control displayLabel{"Label2", 0, 600, 9615, 495};
inline constexpr Control keystrokeFrame{"Frame2", 120, 6000, 9375, 1455};
inline constexpr Control keystrokeLabel{"Label3", 120, 600, 9615, 495};

// The menus and their items.
inline constexpr Control mainMenu{"mnuMMN"};
inline constexpr Control cleanItem{"mnu6"};
inline constexpr Control colourItem{"mnu4"};
inline constexpr Control helpMenu{"mnuHelp"};
inline constexpr Control fontHelpItem{"mnu1"};
inline constexpr Control usageHelpItem{"mnu2"};
inline constexpr Control aboutItem{"mnu3"};

// The colour panel, over the keys.
inline constexpr Control colourPanel{"Frame3", 120, 720, 9375, 3735};
inline constexpr Control currentColourLabel{"Label4", 120, 480, 3495, 495};
inline constexpr Control colourSample{"Shape1", 360, 1080, 2175, 2055};
inline constexpr Control changeColourButton{"Command39", 3720, 1320, 5295, 615};
inline constexpr Control closeColourButton{"Command42", 3720, 2040, 5295, 615};

// The font-help panel, at the same place.
inline constexpr Control fontHelpPanel{"Frame4", 120, 720, 9375, 3735};
inline constexpr Control fontHelpLabel{"Label5", 240, 600, 8775, 2895};
inline constexpr Control fontTestButton{"Command43", 120, 3120, 9135, 495};

// The usage-help window.
inline constexpr Control usageHelpWindow{"Form2", 0, 0, 9090, 2865};
inline constexpr Control usageHelpLabel{"Label6", 120, 120, 8895, 2175};
inline constexpr Control usageHelpOkButton{"Command1", 3360, 2400, 2415, 375};

// The About dialog, whose client area opens at a fixed place on the screen.
inline constexpr Control aboutDialog{"frmAbout", 2340, 1935, 5730, 3555};
inline constexpr Control aboutOkButton{"cmdOK", 4245, 2760, 1260, 345};
inline constexpr Control aboutIcon{"picIcon", 240, 240};
inline constexpr Control aboutTitle{"lblTitle", 1050, 240, 3885, 480};
inline constexpr Control aboutVersion{"lblVersion", 1050, 720, 3885, 225};
inline constexpr Control aboutDescription{"lblDescription", 1050, 1125, 3885, 1170};
inline constexpr Control aboutDisclaimer{"lblDisclaimer", 255, 2625, 3870, 825};
// Line1, a grey line with a white one below it for an engraved look.
inline constexpr Control aboutGreyLine{"Line1_1"};
inline constexpr Control aboutWhiteLine{"Line1_0"};

} // namespace tipor3::controls
