#pragma once

#include <QString>
#include <QStringList>

namespace tipor3 {

// Finds the display font: the installed family if the system has one,
// otherwise font.ttf shipped beside the program or in its data folder.
// Where none is found, the toolkit's fallback font shows the Latin-1
// characters of the glyph codes instead.
class DisplayFont final {
public:
    DisplayFont() = delete;

    // Call before the first widget is created.  True when the font is usable.
    static bool load();

    // Whether the toolkit can draw the display font, installed or loaded.
    static bool isAvailable();

    // Whether the system has the family installed.
    static bool isInstalled();

    // Loads one font file if it holds the display family; true on success.
    static bool loadFile(const QString &path);

    // Where a font.ttf shipped with the program may lie, relative to the
    // executable (never the current folder).
    static QStringList bundledFiles();
};

} // namespace tipor3
