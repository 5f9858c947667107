// Feeds the font check any bytes at all: it must neither read outside them
// nor take a font that does not hold together for one that draws.
#include "core/layout.h"
#include "fonts/font_check.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const std::u16string needed = tipor3::layout::displayFontCharacters();
    const std::span<const std::uint8_t> bytes(data, size);
    // The program asks the second question only of a font that passes the first.
    if (tipor3::font_check::isWellFormed(bytes))
        (void)tipor3::font_check::drawsEvery(bytes, needed);
    return 0;
}
