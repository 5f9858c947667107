#pragma once

#include "core/application_info.h"
#include "core/glyph_text.h"
#include "core/key_map.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// The windows and their controls as data, with no toolkit: each window's
// caption, size, place and controls, and each control's name (unique in its
// window; the widgets carry it and the tests look them up by it), role,
// parent, place and size in twips within its parent (1/1440 inch: 15 twips
// are one pixel at 96 dpi), font, colours, caption and spoken name.  The
// desktop windows and the web page are each a loop over this description.
namespace tipor3::layout {

// Twips to pixels at 96 dpi (15 twips a pixel), rounded to the nearest;
// the toolkit and the browser scale these pixels on denser screens.
inline constexpr int kTwipsPerPixel = 15;

constexpr int twips(int value) { return (value + kTwipsPerPixel / 2) / kTwipsPerPixel; }

// Font sizes are points at the same 96 dpi, so text keeps its place in the
// layout whatever resolution the system reports.
constexpr int pointsToPixels(double points) { return static_cast<int>(points * 96.0 / 72.0 + 0.5); }

// The display font.  Glyph text (see glyph_text.h) shows each Windows-1251
// Cyrillic code as the Latin-1 character of the same number, which this font
// draws as the Cyrillic letter; where a renderer can show the Cyrillic
// itself (the web page), the font it ships draws the letters at their own
// code points.
inline constexpr std::string_view kDisplayFamily = "Zanesennyj";

// The free families with Arial's metrics that draw "Arial" and "MS Sans
// Serif" where the system has neither, the first installed taken.
inline constexpr std::array<std::string_view, 3> kFreeSans{"Liberation Sans", "Arimo", "DejaVu Sans"};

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
inline constexpr Font kLargeArial{Family::Arial, kLargePoints};
inline constexpr Font kLargeArialBold{Family::Arial, kLargePoints, true};
inline constexpr Font kSmallArial{Family::Arial, kSmallPoints};
inline constexpr Font kSmallArialItalic{Family::Arial, kSmallPoints, false, true};
inline constexpr Font kDialogBold{Family::MsSansSerif, kDialogPoints, true};

// What a control is, which decides what each renderer makes of it.
enum class Role {
    Key,     // an on-screen key: a push button that composes
    Command, // a push button that runs a command
    Frame,   // a captioned frame that clips its children
    Panel,   // a captioned frame over the keys, hidden at the start
    Label,   // text
    Shape,   // a filled rectangle with a border
    Line,    // a straight line from one point to another
    Icon,    // the application icon in a sunken box
    Menu,    // a menu of the menu bar
    Item,    // an item of a menu
    Chooser, // the colour chooser: never visible, holds the chosen colour
};

// How a caption is written: plain text, or Cyrillic, which the desktop
// shows as glyph text in the display font and speaks as the Cyrillic.
enum class Script { Plain, Cyrillic };

// Where a surface's colour comes from.
enum class Surface {
    Theme,      // whatever the theme gives the control
    ButtonFace, // the theme's button face, with its button text
    ScrollBar,  // the system's scroll-bar colour
    Fixed,      // the control's own colour, with its own text colour
};

struct Fill {
    Surface surface = Surface::Theme;
    Rgb rgb{};
};

constexpr Fill fixed(Rgb rgb) { return {Surface::Fixed, rgb}; }

enum class Align { Left, Centre };
enum class Border { None, Single, Sunken };

// What a label shows as the user works: its caption, or one of the
// composition's two texts.
enum class Shows { Caption, DisplayText, KeystrokeText };

struct Point {
    int x = 0;
    int y = 0;
};

struct Control {
    const char *name = "";
    Role role = Role::Label;
    // The control it lies in (a frame, a panel or a menu); empty for the
    // window's client area.
    std::string_view parent = {};
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    Font font = {};
    std::u16string_view caption = {};
    Script script = Script::Plain;
    // What a screen reader says for it where its caption says nothing.
    std::u16string_view spoken = {};
    Fill fill = {};
    // The text colour on a fixed fill, or a line's colour.
    Rgb ink{};
    // A shape's border colour, drawn inside its bounds.
    Rgb edge{};
    Border border = Border::None;
    Align align = Align::Left;
    bool wrap = false;
    Shows shows = Shows::Caption;
    // A line runs from (left, top) to `end`, `pen` pixels wide.
    Point end = {};
    int pen = 0;
};

// A control's place and size in pixels at 96 dpi.  A line's box holds it
// from its first pixel to its last, as thick as its pen.
struct Box {
    int left;
    int top;
    int width;
    int height;
};

constexpr Box pixelBox(const Control &control)
{
    if (control.role == Role::Line)
        return {twips(control.left), twips(control.top), twips(control.end.x) - twips(control.left) + 1, control.pen};
    return {twips(control.left), twips(control.top), twips(control.width), twips(control.height)};
}

// The name a screen reader gives the control.
constexpr std::u16string_view spokenName(const Control &control)
{
    return control.spoken.empty() ? control.caption : control.spoken;
}

// The colours the windows fix; everything else takes the theme's.
inline constexpr Rgb kLetterKeyColour{192, 255, 192};
inline constexpr Rgb kBottomKeyColour{255, 224, 192};
inline constexpr Rgb kCommandColour{255, 255, 128};
inline constexpr Rgb kTextColour{192, 192, 255};
inline constexpr Rgb kBannerColour{255, 192, 128};
// Text on the fixed colours, and the About dialog's.
inline constexpr Rgb kBlack{0, 0, 0};
// The About dialog's own light surface, for its black texts under any theme.
inline constexpr Rgb kDialogFace{240, 240, 240};
inline constexpr Rgb kSampleBorderColour{64, 64, 64};
inline constexpr Rgb kGreyLineColour{128, 128, 128};
inline constexpr Rgb kWhiteLineColour{255, 255, 255};
// The colour chooser holds black until a colour is first confirmed.
inline constexpr Rgb kFirstChosenColour{0, 0, 0};

// Texts composed at build time from their parts, as UTF-16.
template <std::size_t Size>
struct Joined {
    std::array<char16_t, Size> chars{};
    constexpr std::u16string_view view() const { return {chars.data(), Size}; }
};

template <const auto &...Parts>
constexpr auto join()
{
    Joined<(Parts.size() + ...)> out;
    std::size_t at = 0;
    const auto append = [&](const auto &part) {
        for (const auto c : part) {
            if constexpr (sizeof(c) == 1)
                out.chars[at++] = static_cast<unsigned char>(c);
            else
                out.chars[at++] = c;
        }
    };
    (append(Parts), ...);
    return out;
}

template <const auto &...Parts>
inline constexpr auto kJoined = join<Parts...>();

namespace text {
inline constexpr std::u16string_view kCaptionStart = u"tIPOR ";
inline constexpr std::u16string_view kCaptionEnd = u" BY MIRNEL";
// Plain Windows-1252 text: the "Ú" is what the Ъ key shows without the
// display font.
inline constexpr std::u16string_view kBanner =
    u"Esli vy vmesto russkix bukv vidite \u00DA, vibirite Help - What a..? Udachi! ";
inline constexpr std::u16string_view kFontHelp =
    u"What a...? Vy sprashivaete pochemu vy ne vidite russkih bukv? Vse ochen' prosto - vy ne "
    u"ustanovili shrift!!! Kak  ego ustanovit'? Da ochen' prosto! Raspakujte soderzhimoe arkhiva - vy "
    u"uvidite 2 faila - Tipor3.exe i font.ttf. Teper otkrojte Panel Upravlenia (Settings). Najdite "
    u"papku \"Shrifty\" i skopirujte tuda font.ttf! Vse gotovo! Progy mozhno ne perezapuskat'. Udachi! "
    u"Kak polzjovatsa progoj sm. Help - Proga. ";
inline constexpr std::u16string_view kSpace = u" ";
inline constexpr std::u16string_view kBannerCredit = u" - on-screen Russian keyboard";
inline constexpr std::u16string_view kFontHelpCredit = u" - free on-screen Russian keyboard.";
inline constexpr std::u16string_view kAbout = u"About ";
inline constexpr std::u16string_view kVersion = u"Version ";
} // namespace text

// The texts with the program's name and version.
inline constexpr std::u16string_view kMainCaption =
    kJoined<text::kCaptionStart, ApplicationInfo::shortVersion, text::kCaptionEnd>.view();
inline constexpr std::u16string_view kBannerText =
    kJoined<text::kBanner, ApplicationInfo::title, text::kSpace, ApplicationInfo::shortVersion,
            text::kBannerCredit>.view();
inline constexpr std::u16string_view kFontHelpText =
    kJoined<text::kFontHelp, ApplicationInfo::title, text::kSpace, ApplicationInfo::majorVersion,
            text::kFontHelpCredit>.view();
inline constexpr std::u16string_view kAboutCaption = kJoined<text::kAbout, ApplicationInfo::title>.view();
inline constexpr std::u16string_view kTitleText = kJoined<ApplicationInfo::title>.view();
inline constexpr std::u16string_view kVersionText = kJoined<text::kVersion, ApplicationInfo::version>.view();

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

namespace detail {

constexpr char16_t cyrillicOf(std::uint8_t glyph)
{
    return glyph >= 0xC0 ? static_cast<char16_t>(u'\u0410' + (glyph - 0xC0)) : static_cast<char16_t>(glyph);
}

// Each key's caption, one character in the key map's order.
inline constexpr auto kKeyCaptions = [] {
    std::array<char16_t, kKeyMap.all().size()> captions{};
    for (std::size_t i = 0; i < captions.size(); ++i)
        captions[i] = cyrillicOf(kKeyMap.all()[i].glyph);
    return captions;
}();

} // namespace detail

// A key: its caption is its glyph, in the display font but for the blank
// space key, which is in Arial and is spoken by its name.
constexpr Control keyControl(const KeyDef &key)
{
    const KeyRow &row = kKeyRows.at(static_cast<std::size_t>(key.row - 1));
    const auto index = static_cast<std::size_t>(&key - kKeyMap.all().data());
    const bool space = key.glyph == ' ';
    return {.name = key.name.data(),
            .role = Role::Key,
            .left = row.firstLeft + kKeySlotPitch * (key.column - 1),
            .top = row.top,
            .width = kKeySlotPitch * key.span - (kKeySlotPitch - kKeySize),
            .height = kKeySize,
            .font = space ? kLargeArial : kLargeDisplay,
            .caption = {&detail::kKeyCaptions[index], 1},
            .script = space ? Script::Plain : Script::Cyrillic,
            .spoken = space ? u"пробел" : u"",
            .fill = fixed(row.colour),
            .ink = kBlack};
}

// The main window's controls.
inline constexpr Control banner{.name = "Label1", .left = 0, .top = 0, .width = 9615, .height = 735,
                                .font = kSmallArial, .caption = kBannerText, .fill = fixed(kBannerColour),
                                .ink = kBlack, .border = Border::Single, .align = Align::Centre, .wrap = true};
inline constexpr Control cleanButton{.name = "Command40", .role = Role::Command, .left = 600, .top = 3720,
                                     .width = 4215, .height = 465, .font = kLargeArialBold, .caption = u"CLEAN",
                                     .fill = fixed(kCommandColour), .ink = kBlack};
inline constexpr Control colourButton{.name = "Command41", .role = Role::Command, .left = 4920, .top = 3720,
                                      .width = 4215, .height = 465, .font = kLargeArialBold, .caption = u"COLOR",
                                      .fill = fixed(kCommandColour), .ink = kBlack};
inline constexpr Control displayFrame{.name = "Frame1", .role = Role::Frame, .left = 120, .top = 4440,
                                      .width = 9375, .height = 1455, .font = kLargeDisplay,
                                      .caption = u"Вы написали:", .script = Script::Cyrillic,
                                      .fill = {Surface::ButtonFace}};
// The display text is glyph text, spoken as the Cyrillic it stands for.
inline constexpr Control displayLabel{.name = "Label2", .parent = "Frame1", .left = 0, .top = 600, .width = 9615,
                                      .height = 495, .font = kLargeDisplay, .script = Script::Cyrillic,
                                      .fill = fixed(kTextColour), .ink = kBlack, .shows = Shows::DisplayText};
inline constexpr Control keystrokeFrame{.name = "Frame2", .role = Role::Frame, .left = 120, .top = 6000,
                                        .width = 9375, .height = 1455, .font = kLargeDisplay,
                                        .caption = u"Напишите в режиме русского языка:",
                                        .script = Script::Cyrillic, .fill = {Surface::ButtonFace}};
inline constexpr Control keystrokeLabel{.name = "Label3", .parent = "Frame2", .left = 120, .top = 600,
                                        .width = 9615, .height = 495, .font = kLargeArialBold,
                                        .fill = fixed(kTextColour), .ink = kBlack, .shows = Shows::KeystrokeText};

// The menus and their items, which carry no access keys.
inline constexpr Control mainMenu{.name = "mnuMMN", .role = Role::Menu, .caption = u"Main Menu"};
inline constexpr Control cleanItem{.name = "mnu6", .role = Role::Item, .parent = "mnuMMN", .caption = u"Clean"};
inline constexpr Control colourItem{.name = "mnu4", .role = Role::Item, .parent = "mnuMMN", .caption = u"Color"};
inline constexpr Control helpMenu{.name = "mnuHelp", .role = Role::Menu, .caption = u"Help"};
inline constexpr Control fontHelpItem{.name = "mnu1", .role = Role::Item, .parent = "mnuHelp",
                                      .caption = u"What a...?"};
inline constexpr Control usageHelpItem{.name = "mnu2", .role = Role::Item, .parent = "mnuHelp", .caption = u"Proga"};
inline constexpr Control aboutItem{.name = "mnu3", .role = Role::Item, .parent = "mnuHelp", .caption = u"About"};

// The font-help panel, over the keys.
inline constexpr Control fontHelpPanel{.name = "Frame4", .role = Role::Panel, .left = 120, .top = 720,
                                       .width = 9375, .height = 3735, .font = kLargeDisplay,
                                       .caption = u"WHAT A..?", .fill = {Surface::ButtonFace}};
inline constexpr Control fontHelpLabel{.name = "Label5", .parent = "Frame4", .left = 240, .top = 600,
                                       .width = 8775, .height = 2895, .font = kSmallArialItalic,
                                       .caption = kFontHelpText, .align = Align::Centre, .wrap = true};
inline constexpr Control fontTestButton{.name = "Command43", .role = Role::Command, .parent = "Frame4",
                                        .left = 120, .top = 3120, .width = 9135, .height = 495,
                                        .font = {Family::Display, kTestPoints},
                                        .caption = u"Если на этой кнопке русский текст - вы все сделали правильно",
                                        .script = Script::Cyrillic};

// The colour panel, at the same place and above the font help.
inline constexpr Control colourPanel{.name = "Frame3", .role = Role::Panel, .left = 120, .top = 720, .width = 9375,
                                     .height = 3735, .font = kLargeDisplay, .caption = u"Настройка цвета",
                                     .script = Script::Cyrillic, .fill = {Surface::ButtonFace}};
inline constexpr Control currentColourLabel{.name = "Label4", .parent = "Frame3", .left = 120, .top = 480,
                                            .width = 3495, .height = 495, .font = kLargeDisplay,
                                            .caption = u"Текущий цвет:", .script = Script::Cyrillic};
inline constexpr Control colourSample{.name = "Shape1", .role = Role::Shape, .parent = "Frame3", .left = 360,
                                      .top = 1080, .width = 2175, .height = 2055, .fill = {Surface::ScrollBar},
                                      .edge = kSampleBorderColour};
inline constexpr Control changeColourButton{.name = "Command39", .role = Role::Command, .parent = "Frame3",
                                            .left = 3720, .top = 1320, .width = 5295, .height = 615,
                                            .font = kLargeDisplay, .caption = u"ИЗМЕНИТЬ",
                                            .script = Script::Cyrillic};
inline constexpr Control closeColourButton{.name = "Command42", .role = Role::Command, .parent = "Frame3",
                                           .left = 3720, .top = 2040, .width = 5295, .height = 615,
                                           .font = kLargeDisplay, .caption = u"ЗАКРЫТЬ",
                                           .script = Script::Cyrillic};
inline constexpr Control colourChooser{.name = "CommonDialog1", .role = Role::Chooser, .parent = "Frame3"};

// The usage-help window's controls.
inline constexpr Control usageHelpLabel{
    .name = "Label6", .left = 120, .top = 120, .width = 8895, .height = 2175, .font = kLargeDisplay,
    .caption = u"Много говорить не буду - и так все ясно: С Помощью виртуальной клавиатуры набираем слово, "
               u"переключаемся на русский и набираем весь текст из последнего фрейма. Вот и всЕ!",
    .script = Script::Cyrillic, .align = Align::Centre, .wrap = true};
inline constexpr Control usageHelpOkButton{.name = "Command1", .role = Role::Command, .left = 3360, .top = 2400,
                                           .width = 2415, .height = 375, .font = kSmallDisplay, .caption = u"OK"};

// The About dialog's controls: its icon is the application icon's 32 x 32
// image, in a box sized to it with a sunken edge.
inline constexpr int kIconPixels = 32;
inline constexpr Control aboutIcon{.name = "picIcon", .role = Role::Icon, .left = 240, .top = 240, .width = 540,
                                   .height = 540, .border = Border::Sunken};
inline constexpr Control aboutOkButton{.name = "cmdOK", .role = Role::Command, .left = 4245, .top = 2760,
                                       .width = 1260, .height = 345, .font = kDialogBold, .caption = u"OK"};
inline constexpr Control aboutTitle{.name = "lblTitle", .left = 1050, .top = 240, .width = 3885, .height = 480,
                                    .font = kDialogBold, .caption = kTitleText, .ink = kBlack, .wrap = true};
inline constexpr Control aboutVersion{.name = "lblVersion", .left = 1050, .top = 720, .width = 3885, .height = 225,
                                      .font = kDialogBold, .caption = kVersionText, .ink = kBlack, .wrap = true};
inline constexpr Control aboutDescription{.name = "lblDescription", .left = 1050, .top = 1125, .width = 3885,
                                          .height = 1170, .font = kSmallDisplay,
                                          .caption = u"Проект для наших эммигрантов.", .script = Script::Cyrillic,
                                          .ink = kBlack, .wrap = true};
inline constexpr Control aboutDisclaimer{.name = "lblDisclaimer", .left = 255, .top = 2625, .width = 3870,
                                         .height = 825, .font = kDialogBold,
                                         .caption = u"Free software; use and pass it on at no charge.",
                                         .ink = kBlack, .wrap = true};
// Line1: a grey line with a white one below it, for an engraved look.
inline constexpr Control aboutGreyLine{.name = "Line1_1", .role = Role::Line, .left = 90, .top = 2445,
                                       .ink = kGreyLineColour, .end = {5654, 2445}, .pen = 1};
inline constexpr Control aboutWhiteLine{.name = "Line1_0", .role = Role::Line, .left = 105, .top = 2460,
                                        .ink = kWhiteLineColour, .end = {5654, 2460}, .pen = 2};

// How a window is framed and where it opens.
enum class Frame {
    FixedWithMinimise, // fixed size, minimise and close
    Sizable,           // sizable, every button, a taskbar button
    FixedDialog,       // fixed size, close only, no taskbar button
};

enum class Placement {
    Centred,       // centred on the user's monitor
    SystemDefault, // where the window system puts new windows
    Fixed,         // its client area at (left, top) on the main window's monitor
};

struct Window {
    const char *name;
    // The client area's own name, where a renderer makes it a control.
    const char *client;
    std::u16string_view caption;
    // The client area, below the menu bar if there is one.
    int width;
    int height;
    Frame frame;
    Placement placement;
    int left = 0;
    int top = 0;
    Fill fill = {Surface::ButtonFace};
    // Bottom-most first, as they are drawn; a child after its parent.
    std::span<const Control> controls = {};
    // The order Tab takes, the controls of a panel while it is shown.
    std::span<const std::string_view> tabOrder = {};
};

namespace detail {

// The main window's controls, bottom-most first: the banner, the letter
// keys, the text frames, the bottom row, the command buttons, the menus,
// then the two panels.
inline constexpr auto kMainControls = [] {
    std::array<Control, 1 + kKeyMap.all().size() + 4 + 18> controls{};
    std::size_t at = 0;
    controls[at++] = banner;
    for (const KeyDef &key : kKeyMap.all())
        if (key.group == KeyGroup::Letter)
            controls[at++] = keyControl(key);
    for (const Control &control : {displayFrame, displayLabel, keystrokeFrame, keystrokeLabel})
        controls[at++] = control;
    for (const KeyDef &key : kKeyMap.all())
        if (key.group == KeyGroup::Bottom)
            controls[at++] = keyControl(key);
    for (const Control &control : {cleanButton, colourButton, mainMenu, cleanItem, colourItem, helpMenu,
                                   fontHelpItem, usageHelpItem, aboutItem, fontHelpPanel, fontHelpLabel,
                                   fontTestButton, colourPanel, currentColourLabel, colourSample,
                                   changeColourButton, closeColourButton, colourChooser})
        controls[at++] = control;
    return controls;
}();

// Row by row as the control numbers run, Command1 to Command13, Command19
// to Command38, Command14 to Command18; then CLEAN and COLOR, and the
// buttons of the colour panel and of the font help.
inline constexpr std::array<std::string_view, 43> kMainTabOrder{
    "Command1",  "Command2",  "Command3",  "Command4",  "Command5",  "Command6",  "Command7",  "Command8",
    "Command9",  "Command10", "Command11", "Command12", "Command13", "Command19", "Command20", "Command21",
    "Command22", "Command23", "Command24", "Command25", "Command26", "Command27", "Command28", "Command29",
    "Command30", "Command31", "Command32", "Command33", "Command34", "Command35", "Command36", "Command37",
    "Command38", "Command14", "Command15", "Command16", "Command17", "Command18", "Command40", "Command41",
    "Command39", "Command42", "Command43"};

inline constexpr std::array kUsageHelpControls{usageHelpLabel, usageHelpOkButton};
inline constexpr std::array<std::string_view, 1> kUsageHelpTabOrder{"Command1"};

// OK comes first, then the picture, which takes no focus: it could not show it.
inline constexpr std::array kAboutControls{aboutOkButton, aboutIcon,      aboutGreyLine, aboutDescription,
                                           aboutTitle,    aboutWhiteLine, aboutVersion,  aboutDisclaimer};
inline constexpr std::array<std::string_view, 1> kAboutTabOrder{"cmdOK"};

} // namespace detail

inline constexpr Window mainWindow{.name = "Form1", .client = "Form1Client", .caption = kMainCaption, .width = 9615,
                                   .height = 7530, .frame = Frame::FixedWithMinimise, .placement = Placement::Centred,
                                   .controls = detail::kMainControls, .tabOrder = detail::kMainTabOrder};
inline constexpr Window usageHelpWindow{.name = "Form2", .client = "Form2Client", .caption = u"HELP!!!", .width = 9090,
                                        .height = 2865, .frame = Frame::Sizable, .placement = Placement::SystemDefault,
                                        .controls = detail::kUsageHelpControls,
                                        .tabOrder = detail::kUsageHelpTabOrder};
inline constexpr Window aboutDialog{.name = "frmAbout", .client = "frmAboutClient", .caption = kAboutCaption,
                                    .width = 5730, .height = 3555, .frame = Frame::FixedDialog,
                                    .placement = Placement::Fixed, .left = 2340, .top = 1935,
                                    .fill = fixed(kDialogFace), .controls = detail::kAboutControls,
                                    .tabOrder = detail::kAboutTabOrder};

inline constexpr std::array<const Window *, 3> kWindows{&mainWindow, &usageHelpWindow, &aboutDialog};

// The control of that name in the window, or nullptr.
constexpr const Control *find(const Window &window, std::string_view name)
{
    for (const Control &control : window.controls)
        if (std::string_view(control.name) == name)
            return &control;
    return nullptr;
}

// The key order Tab takes, the first 38 of the main window's.
inline constexpr std::span<const std::string_view> kKeyTabOrder =
    std::span(detail::kMainTabOrder).first(kKeyMap.all().size());

namespace detail {

constexpr bool namesAreUniqueIn(const Window &window)
{
    for (std::size_t i = 0; i < window.controls.size(); ++i)
        for (std::size_t j = i + 1; j < window.controls.size(); ++j)
            if (std::string_view(window.controls[i].name) == window.controls[j].name)
                return false;
    return true;
}

// Every parent is a frame, a panel or a menu listed before its children.
constexpr bool parentsComeFirst(const Window &window)
{
    for (std::size_t i = 0; i < window.controls.size(); ++i) {
        const Control &child = window.controls[i];
        if (child.parent.empty())
            continue;
        bool found = false;
        for (std::size_t j = 0; j < i; ++j) {
            const Control &parent = window.controls[j];
            found = found
                || (child.parent == parent.name
                    && (parent.role == Role::Frame || parent.role == Role::Panel || parent.role == Role::Menu));
        }
        if (!found)
            return false;
    }
    return true;
}

// The tab order names each key, command and nothing else, once.
constexpr bool tabOrderIsTheButtons(const Window &window)
{
    std::size_t buttons = 0;
    for (const Control &control : window.controls)
        buttons += control.role == Role::Key || control.role == Role::Command ? 1 : 0;
    if (buttons != window.tabOrder.size())
        return false;
    for (std::size_t i = 0; i < window.tabOrder.size(); ++i) {
        // By index, not by pointer: with the sanitizers the compiler takes
        // no pointer comparison for a constant.
        std::size_t at = 0;
        while (at < window.controls.size() && window.tabOrder[i] != window.controls[at].name)
            ++at;
        if (at == window.controls.size()
            || (window.controls[at].role != Role::Key && window.controls[at].role != Role::Command))
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (window.tabOrder[j] == window.tabOrder[i])
                return false;
    }
    return true;
}

constexpr bool filled(const Window &window) { return !std::string_view(window.controls.back().name).empty(); }

static_assert(filled(mainWindow), "the main window's control list is full");
static_assert(namesAreUniqueIn(mainWindow) && namesAreUniqueIn(usageHelpWindow) && namesAreUniqueIn(aboutDialog));
static_assert(parentsComeFirst(mainWindow) && parentsComeFirst(usageHelpWindow) && parentsComeFirst(aboutDialog));
static_assert(tabOrderIsTheButtons(mainWindow) && tabOrderIsTheButtons(usageHelpWindow)
              && tabOrderIsTheButtons(aboutDialog));

} // namespace detail

// Every character the display font must draw, as the desktop shows them
// (glyph text: one Latin-1 character a code): those of each caption set in
// it, and every key's, which the composed text is made of.
inline std::u16string displayFontCharacters()
{
    std::u16string characters;
    const auto add = [&](char16_t c) {
        if (characters.find(c) == std::u16string::npos)
            characters += c;
    };
    for (const Window *window : kWindows)
        for (const Control &control : window->controls) {
            if (control.font.family != Family::Display && control.role != Role::Key)
                continue;
            if (control.script == Script::Cyrillic)
                for (const char g : toGlyphText(control.caption))
                    add(static_cast<unsigned char>(g));
            else
                for (const char16_t c : control.caption)
                    add(c);
        }
    return characters;
}

} // namespace tipor3::layout
