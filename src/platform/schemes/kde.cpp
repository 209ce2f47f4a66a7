// KDE colour schemes (.colors): sections [General] (Name=), [WM] and
// [Colors:Window], [Colors:View], [Colors:Button], [Colors:Selection], each
// `Key=R,G,B`.  Keys are case sensitive; other sections and keys, those
// localised ones such as Name[de] among them, are passed over.  UTF-8.
#include "schemes/reading.h"
#include "text/charset.h"

namespace pm::schemes {
namespace {

// One constant for both directions, so an exported name reads back in the charset it was written
// in.
constexpr std::string_view kCharset = "UTF-8";

// The section is part of the match because KDE repeats key names: BackgroundNormal stands in four
// sections and sets a different colour in each.
struct KdeKey {
    std::string_view section;
    KeyMap map;
};

// In the order an export writes them.
constexpr KdeKey kKeys[] = {
    {"WM", {"activeBackground", SYSCLR_ACTIVETITLE}},
    {"WM", {"activeForeground", SYSCLR_ACTIVETITLETEXT, SYSCLR_TITLETEXT}},
    {"WM", {"inactiveBackground", SYSCLR_INACTIVETITLE}},
    {"WM", {"inactiveForeground", SYSCLR_INACTIVETITLETEXT}},
    {"Colors:Button", {"BackgroundNormal", SYSCLR_BUTTONMIDDLE}},
    {"Colors:Button", {"ForegroundNormal", kButtonText}},
    {"Colors:Selection", {"BackgroundNormal", SYSCLR_HILITEBACKGROUND}},
    {"Colors:Selection", {"ForegroundNormal", SYSCLR_HILITEFOREGROUND}},
    {"Colors:View", {"BackgroundNormal", SYSCLR_WINDOW}},
    {"Colors:View", {"ForegroundNormal", SYSCLR_WINDOWTEXT}},
    {"Colors:View", {"ForegroundInactive", kNoColour, kNoColour, SYSCLR_BUTTONDARK}},
    {"Colors:Window", {"BackgroundNormal", SYSCLR_DIALOGBACKGROUND}},
    {"Colors:Window", {"ForegroundNormal", SYSCLR_WINDOWSTATICTEXT}},
};

// A section counts only if kKeys has a row for it. [General] has none, so ReadKde tests for it
// separately, and it does not mark a file as KDE in HasKdeSection.
bool Known(std::string_view section) {
    for (const KdeKey& k : kKeys)
        if (k.section == section) return true;
    return false;
}

// The pointer is into the constant table and stays valid for good. A row may target kNoColour, as
// ForegroundInactive does: its value is still checked, but Set stores nothing.
const KeyMap* Key(std::string_view section, std::string_view key) {
    for (const KdeKey& k : kKeys)
        if (k.section == section && k.map.key == key) return &k.map;
    return nullptr;
}

// The colours KDE has no key for, from those it has: menus and the
// workspace as its windows, frames and bevels from its buttons.
void KdeColours(Imported& scheme) {
    // FallbackFrom does nothing where its source has no colour, so a scheme without Colors:Window
    // leaves these to the defaults.
    scheme.FallbackFrom(SYSCLR_MENU, SYSCLR_DIALOGBACKGROUND);
    scheme.FallbackFrom(SYSCLR_MENUTEXT, SYSCLR_WINDOWSTATICTEXT);
    scheme.FallbackFrom(SYSCLR_BACKGROUND, SYSCLR_DIALOGBACKGROUND);
    scheme.FallbackFrom(SYSCLR_APPWORKSPACE, SYSCLR_DIALOGBACKGROUND);
    scheme.FallbackFrom(SYSCLR_SCROLLBAR, SYSCLR_BUTTONMIDDLE);
    scheme.FallbackFrom(SYSCLR_ACTIVEBORDER, SYSCLR_ACTIVETITLE);
    scheme.FallbackFrom(SYSCLR_INACTIVEBORDER, SYSCLR_INACTIVETITLE);
    // The same 60 and 40 percent as BevelFor uses. A face of 0xC0C0C0 gives a light edge of
    // 0xE6E6E6 (192 + 38) and a dark one of 0x737373 (192 - 77).
    if (std::optional<LONG> face = scheme.Get(SYSCLR_BUTTONMIDDLE)) {
        scheme.Fallback(SYSCLR_BUTTONLIGHT, Mix(*face, 0xFFFFFF, 60));
        scheme.Fallback(SYSCLR_BUTTONDARK, Mix(*face, 0x000000, 40));
    }
    // Has to follow the block above: no key sets SYSCLR_BUTTONDARK, so before it there would be
    // nothing to copy.
    scheme.FallbackFrom(SYSCLR_WINDOWFRAME, SYSCLR_BUTTONDARK);
}

// The inverse of Channels: 0x1A2B3C becomes "26,43,60".
std::string Commas(LONG rgb) {
    return std::to_string(rgb >> 16 & 0xFF) + "," + std::to_string(rgb >> 8 & 0xFF) + "," +
           std::to_string(rgb & 0xFF);
}

}  // namespace

// Faults go to a throwaway Reading, because a broken header met while guessing must not condemn a
// file that may be of another format.
bool HasKdeSection(const std::vector<Line>& lines) {
    Reading ignored;
    for (const Line& line : lines)
        if (std::optional<std::string_view> s = SectionHeader(line, ignored))
            if (Known(*s)) return true;
    return false;
}

// Gathers the whole file into one Imported and adds a single scheme at the end, since [General]
// may come after the colours. Every return inside the loop leaves a fault and no scheme.
void ReadKde(const std::vector<Line>& lines, Reading& reading) {
    std::string_view section;
    std::optional<Line> named;
    // The line blamed when the file as a whole is at fault: its first line, then the line of its
    // first colour once there is one.
    int colours = 0, first = lines.empty() ? 1 : lines.front().number;
    Imported scheme;
    for (const Line& line : lines) {
        if (line.text.empty() || line.text.front() == '#' || line.text.front() == ';') continue;
        if (std::optional<std::string_view> s = SectionHeader(line, reading)) {
            section = *s;
            continue;
        }
        // SectionHeader gives nullopt both for an ordinary line and for a header without its "]";
        // only the fault tells them apart.
        if (reading.Failed()) return;
        const bool general = section == "General";
        // Skipped before the search for "=", so lines of sections not read here need not have the
        // form Key=value.
        if (!general && !Known(section)) continue;
        const std::size_t equals = line.text.find('=');
        if (equals == std::string_view::npos) {
            reading.Fail(line.number, "not a line Key=value");
            return;
        }
        const std::string_view key = Trim(line.text.substr(0, equals));
        const std::string_view value = Trim(line.text.substr(equals + 1));
        if (general) {
            // Only noted here and checked after the loop. A later Name= replaces an earlier one.
            if (key == "Name") named = Line{line.number, value};
            continue;
        }
        const KeyMap* map = Key(section, key);
        if (!map) continue;
        std::string why;
        const std::optional<LONG> rgb = Channels(Split(value, ','), "R,G,B", why);
        if (!rgb) {
            reading.Fail(line.number, std::string(key) + ": " + why);
            return;
        }
        if (colours++ == 0) first = line.number;
        scheme.Set(*map, *rgb);
    }
    if (colours == 0) {
        reading.Fail(first, "no colour in [WM] or [Colors:...] sections: not a KDE colour scheme");
        return;
    }
    KdeColours(scheme);
    // An absent or empty Name= falls back to the file's stem, which is already in code page 850
    // and so must not be converted as UTF-8.
    std::optional<std::string> name = named && !named->text.empty()
                                          ? reading.Name(named->number, named->text, kCharset)
                                          : reading.Name(first, reading.stem, "IBM850");
    // Without a name there is nothing to add: Name has already recorded the fault.
    if (name) reading.Add(named ? named->number : first, std::move(*name), scheme);
}

// Rows of one section must stay adjacent in kKeys, or its header would be written twice.
std::string WriteKde(std::string_view name, const std::array<LONG, kColours>& colours) {
    std::string text = "[General]\nName=" + text::FromCp850(name, kCharset).text + "\n";
    std::string_view section;
    for (const KdeKey& k : kKeys) {
        // The assignment inside the conversion remembers the section while its header is written.
        if (k.section != section) text += "\n[" + std::string(section = k.section) + "]\n";
        text += std::string(k.map.key) + "=" + Commas(ExportColour(k.map, colours)) + "\n";
    }
    return text;
}

}  // namespace pm::schemes
