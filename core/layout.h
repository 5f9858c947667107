#pragma once

#include "core/key_map.h"

#include <array>
#include <cstdint>
#include <string_view>

// The windows and their controls as data, with no toolkit: each control's
// name (which the widgets carry and the tests look them up by), its place
// and size in twips within its parent (1/1440 inch: 15 twips are one pixel
// at 96 dpi), its font, its colours and its caption.  The desktop windows
// and the web page are both built from this one description.
namespace tipor3::layout {

// Twips to pixels at 96 dpi (15 twips a pixel), rounded to the nearest;
// the toolkit and the browser scale these pixels on denser screens.
inline constexpr int kTwipsPerPixel = 15;

constexpr int twips(int value) { return (value + kTwipsPerPixel / 2) / kTwipsPerPixel; }

// Font sizes are points at the same 96 dpi, so text keeps its place in the
// layout whatever resolution the system reports.
constexpr int pointsToPixels(double points) { return static_cast<int>(points * 96.0 / 72.0 + 0.5); }

// The display font draws the Windows-1251 Cyrillic letter of each code at
// the Latin-1 code point of the same number.
inline constexpr std::string_view kDisplayFamily = "Zanesennyj";

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

enum class Family { Desktop, Display, Arial, MsSansSerif };

struct Font {
    Family family = Family::Desktop;
    double points = 0;
    bool bold = false;
    bool italic = false;
};

// The layout's font sizes, in points.
inline constexpr double kLargePoints = 20.25; // keys, captions, the texts
inline constexpr double kSmallPoints = 14.25; // the banner, help texts, the usage-help OK
inline constexpr double kTestPoints = 12;     // the font-help panel's test button
inline constexpr double kDialogPoints = 9.75; // the About dialog's texts

inline constexpr Font kLargeDisplay{Family::Display, kLargePoints};
inline constexpr Font kSmallDisplay{Family::Display, kSmallPoints};
inline constexpr Font kLargeArialBold{Family::Arial, kLargePoints, true};
inline constexpr Font kDialogBold{Family::MsSansSerif, kDialogPoints, true};

struct Control {
    const char *name;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    Font font = {};
    // What it shows: Cyrillic, shown as glyph text in the display font, or
    // plain text.  Texts made at run time (the banner, the help text, the
    // About dialog's version) are the windows' own.
    std::u16string_view cyrillic = {};
    std::string_view text = {};
};

// The colours the windows fix; everything else takes the theme's.
inline constexpr Rgb kLetterKeyColour{192, 255, 192};
inline constexpr Rgb kBottomKeyColour{255, 224, 192};
inline constexpr Rgb kCommandColour{255, 255, 128};
inline constexpr Rgb kTextColour{192, 192, 255};
inline constexpr Rgb kBannerColour{255, 192, 128};
// Text on the fixed colours, and the About dialog's.
inline constexpr Rgb kTextOnColour{0, 0, 0};
inline constexpr Rgb kSampleBorderColour{64, 64, 64};
inline constexpr Rgb kGreyLineColour{128, 128, 128};
inline constexpr Rgb kWhiteLineColour{255, 255, 255};

// The banner's and the font help's texts, each followed by a credit line
// with the program's name and version.  Plain Windows-1252 text: the "Ú" is
// what the Ъ key shows without the display font.
inline constexpr std::string_view kBannerText =
    "Esli vy vmesto russkix bukv vidite \xDA, vibirite Help - What a..? Udachi! ";
inline constexpr std::string_view kFontHelpText =
    "What a...? Vy sprashivaete pochemu vy ne vidite russkih bukv? Vse ochen' prosto - vy ne "
    "ustanovili shrift!!! Kak  ego ustanovit'? Da ochen' prosto! Raspakujte soderzhimoe arkhiva - vy "
    "uvidite 2 faila - Tipor3.exe i font.ttf. Teper otkrojte Panel Upravlenia (Settings). Najdite "
    "papku \"Shrifty\" i skopirujte tuda font.ttf! Vse gotovo! Progy mozhno ne perezapuskat'. Udachi! "
    "Kak polzjovatsa progoj sm. Help - Proga. ";

// The on-screen keys lie in four rows of slots; a key fills its slots but
// for the gap between two keys.
inline constexpr int kKeySize = 615;
inline constexpr int kKeySlotPitch = 720;

struct KeyRow {
    int top;
    int firstLeft;
    Rgb colour;
};

inline constexpr std::array<KeyRow, 4> kKeyRows{{
    {840, 480, kLetterKeyColour},
    {1560, 960, kLetterKeyColour},
    {2280, 1320, kLetterKeyColour},
    {3000, 600, kBottomKeyColour},
}};

constexpr const KeyRow &keyRow(const KeyDef &key) { return kKeyRows.at(static_cast<std::size_t>(key.row - 1)); }

// A key's place; its caption is its glyph, in the display font but for the
// blank space key, which is in Arial.
constexpr Control keyControl(const KeyDef &key)
{
    const KeyRow &row = keyRow(key);
    return {key.name.data(),
            row.firstLeft + kKeySlotPitch * (key.column - 1),
            row.top,
            kKeySlotPitch * key.span - (kKeySlotPitch - kKeySize),
            kKeySize,
            key.glyph == ' ' ? Font{Family::Arial, kLargePoints} : kLargeDisplay};
}

// The order Tab takes through the keys: row by row as the control numbers
// run, Command1 to Command13, Command19 to Command38, Command14 to Command18.
constexpr std::array<std::string_view, 38> kKeyTabOrder{
    "Command1",  "Command2",  "Command3",  "Command4",  "Command5",  "Command6",  "Command7",  "Command8",
    "Command9",  "Command10", "Command11", "Command12", "Command13", "Command19", "Command20", "Command21",
    "Command22", "Command23", "Command24", "Command25", "Command26", "Command27", "Command28", "Command29",
    "Command30", "Command31", "Command32", "Command33", "Command34", "Command35", "Command36", "Command37",
    "Command38", "Command14", "Command15", "Command16", "Command17", "Command18"};

// The main window and its client area, below the menu bar.
inline constexpr Control mainWindow{"Form1", 0, 0, 9615, 7530};
inline constexpr Control mainClient{"Form1Client", 0, 0, 9615, 7530};
inline constexpr Control banner{"Label1", 0, 0, 9615, 735, {Family::Arial, kSmallPoints}};
inline constexpr Control cleanButton{"Command40", 600, 3720, 4215, 465, kLargeArialBold, {}, "CLEAN"};
inline constexpr Control colourButton{"Command41", 4920, 3720, 4215, 465, kLargeArialBold, {}, "COLOR"};
inline constexpr Control displayFrame{"Frame1", 120, 4440, 9375, 1455, kLargeDisplay, u"Вы написали:"};
inline constexpr Control displayLabel{"Label2", 0, 600, 9615, 495, kLargeDisplay};
inline constexpr Control keystrokeFrame{"Frame2", 120, 6000, 9375, 1455, kLargeDisplay,
                                        u"Напишите в режиме русского языка:"};
inline constexpr Control keystrokeLabel{"Label3", 120, 600, 9615, 495, kLargeArialBold};

// The menus and their items.
inline constexpr Control mainMenu{"mnuMMN", 0, 0, 0, 0, {}, {}, "Main Menu"};
inline constexpr Control cleanItem{"mnu6", 0, 0, 0, 0, {}, {}, "Clean"};
inline constexpr Control colourItem{"mnu4", 0, 0, 0, 0, {}, {}, "Color"};
inline constexpr Control helpMenu{"mnuHelp", 0, 0, 0, 0, {}, {}, "Help"};
inline constexpr Control fontHelpItem{"mnu1", 0, 0, 0, 0, {}, {}, "What a...?"};
inline constexpr Control usageHelpItem{"mnu2", 0, 0, 0, 0, {}, {}, "Proga"};
inline constexpr Control aboutItem{"mnu3", 0, 0, 0, 0, {}, {}, "About"};

// The colour panel, over the keys.
inline constexpr Control colourPanel{"Frame3", 120, 720, 9375, 3735, kLargeDisplay, u"Настройка цвета"};
inline constexpr Control currentColourLabel{"Label4", 120, 480, 3495, 495, kLargeDisplay, u"Текущий цвет:"};
inline constexpr Control colourSample{"Shape1", 360, 1080, 2175, 2055};
inline constexpr Control changeColourButton{"Command39", 3720, 1320, 5295, 615, kLargeDisplay, u"ИЗМЕНИТЬ"};
inline constexpr Control closeColourButton{"Command42", 3720, 2040, 5295, 615, kLargeDisplay, u"ЗАКРЫТЬ"};

// The font-help panel, at the same place.
inline constexpr Control fontHelpPanel{"Frame4", 120, 720, 9375, 3735, kLargeDisplay, {}, "WHAT A..?"};
inline constexpr Control fontHelpLabel{"Label5", 240, 600, 8775, 2895, {Family::Arial, kSmallPoints, false, true}};
inline constexpr Control fontTestButton{"Command43", 120, 3120, 9135, 495, {Family::Display, kTestPoints},
                                        u"Если на этой кнопке русский текст - вы все сделали правильно"};

// The usage-help window.
inline constexpr Control usageHelpWindow{"Form2", 0, 0, 9090, 2865, {}, {}, "HELP!!!"};
inline constexpr Control usageHelpLabel{
    "Label6", 120, 120, 8895, 2175, kLargeDisplay,
    u"Много говорить не буду - и так все ясно: С Помощью виртуальной клавиатуры набираем слово, "
    u"переключаемся на русский и набираем весь текст из последнего фрейма. Вот и всЕ!"};
inline constexpr Control usageHelpOkButton{"Command1", 3360, 2400, 2415, 375, kSmallDisplay, {}, "OK"};

// The About dialog, whose client area opens at a fixed place on the screen.
inline constexpr Control aboutDialog{"frmAbout", 2340, 1935, 5730, 3555};
inline constexpr Control aboutOkButton{"cmdOK", 4245, 2760, 1260, 345, kDialogBold, {}, "OK"};
inline constexpr Control aboutIcon{"picIcon", 240, 240};
inline constexpr Control aboutTitle{"lblTitle", 1050, 240, 3885, 480, kDialogBold};
inline constexpr Control aboutVersion{"lblVersion", 1050, 720, 3885, 225, kDialogBold};
inline constexpr Control aboutDescription{"lblDescription", 1050, 1125, 3885, 1170, kSmallDisplay,
                                          u"Проект для наших эммигрантов."};
inline constexpr Control aboutDisclaimer{"lblDisclaimer", 255, 2625, 3870, 825, kDialogBold, {},
                                         "Free software; use and pass it on at no charge."};
// Line1, a grey line with a white one below it for an engraved look: from
// (left, top) to (width, height) read as the far end.
inline constexpr Control aboutGreyLine{"Line1_1", 90, 2445, 5654, 2445};
inline constexpr Control aboutWhiteLine{"Line1_0", 105, 2460, 5654, 2460};

} // namespace tipor3::layout
