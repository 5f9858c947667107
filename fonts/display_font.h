#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tipor3 {

// Finds the display font: the installed family if the system has one,
// otherwise font.ttf shipped beside the program or in its data folder.
// Where none is found, the toolkit's fallback font shows the Latin-1
// characters of the glyph codes instead.
namespace display_font {

// Call first, before anything reads the toolkit's fonts: an installed copy
// of the display font that is damaged is never used, where the system
// lets the program pass over it.
void passOverDamagedInstalledCopies();

// Call before the first widget is created.  True when the font is usable.
bool load();

// Whether the toolkit can draw the display font, installed or loaded.
bool isAvailable();

// Loads one font file if it is a usable display font; true on success.
bool loadFile(const QString &path);

// Whether DATA is a TrueType or OpenType font whose tables, and the strings
// of its naming table, lie within it, each table matching its checksum.
bool isWellFormedFont(const QByteArray &data);

// Whether DATA is well formed and draws every character the program shows
// in the display font.
bool isUsableFont(const QByteArray &data);

// Where a font.ttf shipped with the program may lie, relative to the
// executable (never the current folder).
QStringList bundledFiles();

} // namespace display_font

} // namespace tipor3
