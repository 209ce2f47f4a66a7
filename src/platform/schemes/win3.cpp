// Windows 3.x colour schemes: the [color schemes] section of CONTROL.INI,
// one scheme a line, `Name=v1,v2,...` with each value hexadecimal BBGGRR
// (blue in the high byte).  Windows 3.0 wrote the first 13 values, 3.1 all
// 21, and the later form adds two.  Windows-1252 text, CR LF.
#include <algorithm>
#include <cstdio>

#include "common/echo.h"
#include "schemes/reading.h"
#include "text/charset.h"

namespace pm::schemes {
namespace {

// The readers match this name in any letter case. WriteWin3 spells its header out on its own, so a
// change here has to be made there too.
constexpr std::string_view kSection = "color schemes";
constexpr std::string_view kCharset = "WINDOWS-1252";

// The values in their order on a line.
constexpr KeyMap kLine[] = {
    {"Background", SYSCLR_BACKGROUND},
    {"AppWorkspace", SYSCLR_APPWORKSPACE},
    {"Window", SYSCLR_WINDOW},
    {"WindowText", SYSCLR_WINDOWTEXT},
    {"MenuBar", SYSCLR_MENU},
    {"MenuText", SYSCLR_MENUTEXT},
    {"ActiveTitle", SYSCLR_ACTIVETITLE},
    {"InactiveTitle", SYSCLR_INACTIVETITLE},
    {"ActiveTitleText", SYSCLR_ACTIVETITLETEXT, SYSCLR_TITLETEXT},
    {"ActiveBorder", SYSCLR_ACTIVEBORDER},
    {"InactiveBorder", SYSCLR_INACTIVEBORDER},
    {"WindowFrame", SYSCLR_WINDOWFRAME},
    {"Scrollbars", SYSCLR_SCROLLBAR},
    // Windows 3.1 on.
    {"ButtonFace", SYSCLR_BUTTONMIDDLE},
    {"ButtonShadow", SYSCLR_BUTTONDARK},
    {"ButtonText", kButtonText},
    {"DisabledText", kNoColour, kNoColour, SYSCLR_BUTTONDARK},
    {"Highlight", SYSCLR_HILITEBACKGROUND},
    {"HighlightText", SYSCLR_HILITEFOREGROUND},
    {"InactiveTitleText", SYSCLR_INACTIVETITLETEXT},
    {"ButtonHilight", SYSCLR_BUTTONLIGHT},
    // The later form.
    {"ButtonDkShadow", SYSCLR_SHADOW},
    {"Dialog", SYSCLR_DIALOGBACKGROUND},
};
// Each form is a prefix of kLine, so a value's index on the line is also its index in the table,
// and the count check in ReadLine keeps that index in range. New entries go at the end: one put in
// the middle would shift the meaning of the values after it. The message in ReadLine repeats these
// counts as text.
constexpr std::size_t kShortForm = 13, kFullForm = 21, kLongForm = std::size(kLine);

int HexDigit(char c) {
    return c >= '0' && c <= '9'   ? c - '0'
           : c >= 'a' && c <= 'f' ? c - 'a' + 10
           : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                  : -1;
}

// BBGGRR in hexadecimal; nullopt for what is no hexadecimal number, and
// kBeyond for one above FFFFFF, however long.
constexpr LONG kBeyond = 0x1000000;
// The number stops growing at kBeyond, so a long run of digits can't overflow, yet the remaining
// characters are still checked. "0000FF" gives 0xFF, "1000000" gives kBeyond, and "1000000G" gives
// nullopt, not kBeyond. A blank is not a digit either, so " FF" gives nullopt.
std::optional<LONG> Value(std::string_view text) {
    if (text.empty()) return std::nullopt;
    LONG bgr = 0;
    for (char c : text) {
        const int digit = HexDigit(c);
        if (digit < 0) return std::nullopt;
        if (bgr < kBeyond) bgr = std::min<LONG>(bgr << 4 | digit, kBeyond);
    }
    return bgr;
}

// The low byte is red here and the high byte blue: 800000 on a line is blue 128, which becomes
// 0x000080.
LONG FromBgr(LONG bgr) { return Rgb(bgr & 0xFF, bgr >> 8 & 0xFF, bgr >> 16 & 0xFF); }

// What Windows 3.0 drew in the colours its lines do not hold.
void ThreeZeroColours(Imported& scheme) {
    scheme.Fallback(SYSCLR_BUTTONMIDDLE, 0xC0C0C0);
    scheme.Fallback(SYSCLR_BUTTONDARK, 0x808080);
    scheme.Fallback(SYSCLR_BUTTONLIGHT, 0xFFFFFF);
    scheme.Fallback(SYSCLR_HILITEBACKGROUND, 0x000080);
    scheme.Fallback(SYSCLR_HILITEFOREGROUND, 0xFFFFFF);
    scheme.Fallback(SYSCLR_INACTIVETITLETEXT, 0x000000);
}

// False ends the reading in ReadWin3, so the first bad line is the one reported. The scheme is
// built locally and added last, so a line with a bad value adds nothing. The name is examined
// after the values, and a line with both at fault is reported for its value.
bool ReadLine(const Line& line, Reading& reading) {
    // The first "=" ends the name, so a name can't contain one; a second "=" lands in a value and
    // fails as no hexadecimal digit.
    const std::size_t equals = line.text.find('=');
    if (equals == std::string_view::npos)
        return reading.Fail(line.number, "not a scheme line Name=value,value,...");
    const std::vector<std::string_view> values = Split(line.text.substr(equals + 1), ',');
    if (values.size() != kShortForm && values.size() != kFullForm && values.size() != kLongForm)
        return reading.Fail(line.number,
                            std::to_string(values.size()) + " values: a scheme has 13, 21 or 23");
    Imported scheme;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::optional<LONG> bgr = Value(values[i]);
        // Built before the checks because both messages begin with it. It counts from 1: a bad
        // first value reads as value 1 (Background).
        const std::string which = "value " + std::to_string(i + 1) + " (" + std::string(kLine[i].key) +
                                  ") \"" + Echo(values[i]) + "\"";
        if (!bgr) return reading.Fail(line.number, which + " is not a hexadecimal number");
        // Equality is enough, since Value returns nothing higher than kBeyond.
        if (*bgr == kBeyond) return reading.Fail(line.number, which + " is beyond FFFFFF");
        scheme.Set(kLine[i], FromBgr(*bgr));
    }
    // This runs for all three forms, not just the short one, and after the line's own values have
    // been set.
    ThreeZeroColours(scheme);
    // Window is the third value and so present in every form: there is a colour for the dialog to
    // take even on a line of 13.
    scheme.FallbackFrom(SYSCLR_DIALOGBACKGROUND, SYSCLR_WINDOW);
    std::optional<std::string> name = reading.Name(line.number, line.text.substr(0, equals), kCharset);
    if (!name) return false;
    reading.Add(line.number, std::move(*name), scheme);
    return true;
}

// The reverse of FromBgr, by the same swap of the outer bytes. No zeros are put in front: 0x000080
// is written "800000", but 0x800000 is written "80" and black "0". Six digits and the terminator
// fit the buffer.
std::string Hex(LONG rgb) {
    char text[8];
    const LONG bgr = Rgb(rgb & 0xFF, rgb >> 8 & 0xFF, rgb >> 16 & 0xFF);
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(bgr));
    return text;
}

}  // namespace

// A check of the format only: what SectionHeader may report goes to a Reading that is thrown away,
// so trying this format leaves no failure behind.
bool HasWin3Section(const std::vector<Line>& lines) {
    Reading ignored;
    for (const Line& line : lines)
        if (std::optional<std::string_view> s = SectionHeader(line, ignored))
            if (SameIgnoringCase(*s, kSection)) return true;
    return false;
}

// The section may occur more than once, and the schemes of all its occurrences are collected.
// Lines of other sections are passed over unread.
void ReadWin3(const std::vector<Line>& lines, Reading& reading) {
    bool inside = false, seen = false;
    // The line a missing or empty section is reported at: the first line of the file until a
    // matching header is met, then the latest such header.
    int first = lines.empty() ? 1 : lines.front().number;
    for (const Line& line : lines) {
        if (line.text.empty() || line.text.front() == ';') continue;
        if (std::optional<std::string_view> section = SectionHeader(line, reading)) {
            inside = SameIgnoringCase(*section, kSection);
            if (inside) first = line.number;
            // Kept apart from `inside`, which turns false again at the next header of another
            // section.
            seen = seen || inside;
            continue;
        }
        // SectionHeader gets `reading` to report into, so a failure is looked for before the line
        // is taken as a scheme.
        if (reading.Failed()) return;
        if (inside && !ReadLine(line, reading)) return;
    }
    if (!seen) reading.Fail(first, "no [color schemes] section: not a Windows 3 CONTROL.INI");
    else if (reading.schemes.empty()) reading.Fail(first, "[color schemes] holds no scheme");
}

// Writes the long form, one value for each entry of kLine, which ReadLine accepts as 23 values.
// The name goes from code page 850 to the charset ReadLine reads it in.
std::string WriteWin3(std::string_view name, const std::array<LONG, kColours>& colours) {
    std::string line = text::FromCp850(name, kCharset).text + "=";
    // The loop must go by reference: the last entry, which gets no comma, is told by its address
    // in the table.
    for (const KeyMap& key : kLine)
        line += Hex(ExportColour(key, colours)) + (&key == std::end(kLine) - 1 ? "" : ",");
    return "[color schemes]\r\n" + line + "\r\n";
}

}  // namespace pm::schemes
