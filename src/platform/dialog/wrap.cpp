/*
 * Breaks text into lines by filling each one with as many characters as fit. WrapText splits at
 * line feeds and hands each paragraph to WrapParagraph, which appends its lines to the shared
 * result.
 */
#include "wrap.h"
#include "gfx/font.h"

namespace pm::dialog {
namespace {

int Width(const std::string& s, std::size_t from, std::size_t to) {
    return gfx::Font::Desktop().TextWidth(s.data() + from, to - from);
}

void WrapParagraph(const std::string& p, int width, std::vector<std::string>& out) {
    std::size_t start = 0;
    while (true) {
        while (start < p.size() && p[start] == ' ') ++start;  // no blank opens a line
        if (start >= p.size()) break;
        std::size_t end = start, lastBreak = std::string::npos;
        // Measures the whole run from start again for each added character, so end stops at the
        // first one that does not fit.
        while (end < p.size() && Width(p, start, end + 1) <= width) {
            if (p[end] == ' ') lastBreak = end;
            ++end;
        }
        if (end == p.size()) {
            out.push_back(p.substr(start));
            break;
        }
        // The blank itself may be what overflows; breaking there keeps the whole word before it.
        // With room for two glyphs, "ab cd" gives "ab" and "cd".
        if (p[end] == ' ') lastBreak = end;
        if (lastBreak != std::string::npos && lastBreak > start) {
            end = lastBreak;
        } else if (end == start) {
            // Without this step start would never advance and the loop would not end.
            end = start + 1;  // not even one glyph fits: take it anyway
        }
        std::size_t trim = end;
        while (trim > start && p[trim - 1] == ' ') --trim;
        out.push_back(p.substr(start, trim - start));
        start = end;
    }
}

}  // namespace

std::vector<std::string> WrapText(const std::string& text, int width) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    // The <= lets empty text, or text ending in a line feed, yield a last empty line: "a\n" gives
    // "a" and "".
    while (from <= text.size()) {
        std::size_t nl = text.find('\n', from);
        std::string p = text.substr(from, nl == std::string::npos ? std::string::npos : nl - from);
        if (!p.empty() && p.back() == '\r') p.pop_back();
        std::size_t before = lines.size();
        WrapParagraph(p, width, lines);
        if (lines.size() == before) lines.emplace_back();  // an empty line stays a line
        if (nl == std::string::npos) break;
        from = nl + 1;
    }
    return lines;
}

}  // namespace pm::dialog
