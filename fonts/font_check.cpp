#include "fonts/font_check.h"

#include <optional>

namespace tipor3::font_check {
namespace {

using Bytes = std::span<const std::uint8_t>;

bool within(Bytes data, std::uint64_t offset, std::uint64_t length)
{
    return offset <= data.size() && length <= data.size() - offset;
}

// A big-endian number of BYTES bytes at AT, or nothing where it lies past the end.
std::optional<std::uint32_t> read(Bytes data, std::uint64_t at, int bytes)
{
    if (!within(data, at, static_cast<std::uint64_t>(bytes)))
        return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | data[at + static_cast<std::uint64_t>(i)];
    return value;
}

std::uint32_t at(Bytes data, std::uint64_t offset, int bytes) { return read(data, offset, bytes).value_or(0); }

constexpr std::uint32_t tag(const char (&name)[5])
{
    return static_cast<std::uint32_t>(name[0]) << 24 | static_cast<std::uint32_t>(name[1]) << 16 |
           static_cast<std::uint32_t>(name[2]) << 8 | static_cast<std::uint32_t>(name[3]);
}

// The sum of a table's big-endian 32-bit words, its last one padded with
// zeros.  `head`'s sum leaves out its checkSumAdjustment, the word at 8,
// which makes the whole file's sum come out right.
std::uint32_t tableChecksum(Bytes data, std::uint32_t offset, std::uint32_t length, bool head)
{
    std::uint32_t sum = 0;
    for (std::uint32_t word = 0; word < length; word += 4) {
        if (head && word == 8)
            continue;
        std::uint32_t value = 0;
        for (std::uint32_t i = 0; i < 4; ++i)
            value = value << 8 | (word + i < length ? data[offset + word + i] : 0u);
        sum += value;
    }
    return sum;
}

// A table of a well-formed font, or an empty one.
Bytes table(Bytes data, std::uint32_t name)
{
    const std::uint32_t tables = at(data, 4, 2);
    for (std::uint32_t i = 0; i < tables; ++i) {
        const std::uint64_t record = 12 + 16 * static_cast<std::uint64_t>(i);
        const std::uint32_t offset = at(data, record + 8, 4);
        const std::uint32_t length = at(data, record + 12, 4);
        if (at(data, record, 4) == name && within(data, offset, length))
            return data.subspan(offset, length);
    }
    return {};
}

// The glyph a format 4 subtable maps CODE to, 0 for none.
std::uint32_t glyphInFormat4(Bytes map, char16_t code)
{
    const std::uint32_t segments = at(map, 6, 2) / 2;
    const std::uint64_t ends = 14;
    const std::uint64_t starts = ends + 2ULL * segments + 2;
    const std::uint64_t deltas = starts + 2ULL * segments;
    const std::uint64_t ranges = deltas + 2ULL * segments;
    if (!within(map, ranges, 2ULL * segments))
        return 0;
    for (std::uint32_t s = 0; s < segments; ++s) {
        if (at(map, ends + 2ULL * s, 2) < code)
            continue;
        const std::uint32_t start = at(map, starts + 2ULL * s, 2);
        if (start > code)
            return 0;
        const std::uint32_t delta = at(map, deltas + 2ULL * s, 2);
        const std::uint32_t range = at(map, ranges + 2ULL * s, 2);
        if (range == 0)
            return (code + delta) & 0xFFFF;
        const std::uint32_t glyph = at(map, ranges + 2ULL * s + range + 2ULL * (code - start), 2);
        return glyph == 0 ? 0 : (glyph + delta) & 0xFFFF;
    }
    return 0;
}

// The glyph a format 12 subtable maps CODE to, 0 for none.
std::uint32_t glyphInFormat12(Bytes map, char16_t code)
{
    const std::uint32_t groups = at(map, 12, 4);
    if (!within(map, 16, 12ULL * groups))
        return 0;
    for (std::uint32_t g = 0; g < groups; ++g) {
        const std::uint64_t group = 16 + 12ULL * g;
        const std::uint32_t first = at(map, group, 4);
        if (code >= first && code <= at(map, group + 4, 4))
            return at(map, group + 8, 4) + (code - first);
    }
    return 0;
}

// The font's Unicode character map: its format 12 or format 4 subtable.
Bytes unicodeMap(Bytes cmap, int &format)
{
    const std::uint32_t subtables = at(cmap, 2, 2);
    Bytes best;
    for (std::uint32_t i = 0; i < subtables; ++i) {
        const std::uint64_t record = 4 + 8ULL * i;
        const std::uint32_t platform = at(cmap, record, 2);
        const std::uint32_t encoding = at(cmap, record + 2, 2);
        const std::uint32_t offset = at(cmap, record + 4, 4);
        const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        const std::uint32_t kind = at(cmap, offset, 2);
        if (!unicode || !within(cmap, offset, 4) || (kind != 4 && kind != 12))
            continue;
        const std::uint32_t length = kind == 4 ? at(cmap, offset + 2, 2) : at(cmap, offset + 4, 4);
        if (!within(cmap, offset, length))
            continue;
        if (best.empty() || kind == 12) {
            best = cmap.subspan(offset, length);
            format = static_cast<int>(kind);
        }
    }
    return best;
}

// Whether glyph GLYPH has an outline: data of its own in `glyf`, with contours.
bool hasOutline(Bytes head, Bytes loca, Bytes glyf, std::uint32_t glyph)
{
    const bool longOffsets = at(head, 50, 2) == 1;
    const std::uint64_t entry = longOffsets ? 4 : 2;
    const auto offset = read(loca, entry * glyph, static_cast<int>(entry));
    const auto next = read(loca, entry * (glyph + 1ULL), static_cast<int>(entry));
    if (!offset || !next)
        return false;
    const std::uint64_t start = *offset * (longOffsets ? 1ULL : 2ULL);
    const std::uint64_t end = *next * (longOffsets ? 1ULL : 2ULL);
    if (end < start + 10 || !within(glyf, start, end - start))
        return false;
    const auto contours = static_cast<std::int16_t>(at(glyf, start, 2));
    return contours != 0 && (contours < 0 || end - start >= 10 + 2ULL * static_cast<std::uint64_t>(contours));
}

} // namespace

bool isWellFormed(Bytes data)
{
    // The toolkit reads a font's tables where its directory says, and on
    // Windows it reads past the end of a file whose directory lies: every
    // table the directory names must lie within the file, and so must the
    // strings of the naming table, which it reads for the family.  Every
    // table must also match its checksum, so that a damaged font is used
    // not in part but not at all.
    if (!within(data, 0, 12))
        return false;
    const std::uint32_t version = at(data, 0, 4);
    if (version != 0x00010000 && version != tag("OTTO") && version != tag("true"))
        return false;
    const std::uint32_t tables = at(data, 4, 2);
    if (!within(data, 12, 16ULL * tables))
        return false;
    bool named = false;
    for (std::uint32_t i = 0; i < tables; ++i) {
        const std::uint64_t record = 12 + 16ULL * i;
        const std::uint32_t offset = at(data, record + 8, 4);
        const std::uint32_t length = at(data, record + 12, 4);
        if (!within(data, offset, length))
            return false;
        // A table damaged anywhere would draw some letters wrong, or none.
        const std::uint32_t name = at(data, record, 4);
        if (tableChecksum(data, offset, length, name == tag("head")) != at(data, record + 4, 4))
            return false;
        if (name != tag("name"))
            continue;
        if (length < 6)
            return false;
        const std::uint32_t names = at(data, offset + 2, 2);
        const std::uint64_t strings = offset + static_cast<std::uint64_t>(at(data, offset + 4, 2));
        if (!within(data, offset + 6ULL, 12ULL * names))
            return false;
        for (std::uint32_t n = 0; n < names; ++n) {
            const std::uint64_t entry = offset + 6ULL + 12ULL * n;
            if (!within(data, strings + at(data, entry + 10, 2), at(data, entry + 8, 2)))
                return false;
        }
        named = true;
    }
    return named;
}

bool drawsEvery(Bytes data, std::u16string_view needed)
{
    int format = 0;
    const Bytes map = unicodeMap(table(data, tag("cmap")), format);
    const Bytes head = table(data, tag("head"));
    const Bytes loca = table(data, tag("loca"));
    const Bytes glyf = table(data, tag("glyf"));
    const std::uint32_t glyphs = at(table(data, tag("maxp")), 4, 2);
    const bool outlinesInGlyf = !glyf.empty() || !loca.empty();
    if (map.empty() || (outlinesInGlyf && head.size() < 54))
        return false;
    for (const char16_t code : needed) {
        const std::uint32_t glyph = format == 12 ? glyphInFormat12(map, code) : glyphInFormat4(map, code);
        if (glyph == 0 || glyph >= glyphs)
            return false;
        if (code != u' ' && outlinesInGlyf && !hasOutline(head, loca, glyf, glyph))
            return false;
    }
    return true;
}

} // namespace tipor3::font_check
