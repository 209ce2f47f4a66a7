// Windows colours as WIN.INI's [colors] section and a .theme file's
// [Control Panel\Colors] hold them: `Key=R G B` in decimal, keys in any
// letter case, keys of none of ours ignored.  One scheme a file, named by
// a .theme's [Theme] DisplayName or else by the file.  Windows-1252, CR LF.
#include "schemes/reading.h"
#include "text/charset.h"

namespace pm::schemes {
namespace {

constexpr std::string_view kCharset = "WINDOWS-1252";
// Either name is accepted whatever kind of file it stands in. WriteWinColors writes the second
// one, spelled out there.
constexpr std::string_view kColorsSection = "colors", kThemeColorsSection = "Control Panel\\Colors";

// Used in both directions: Key looks names up here when reading, and WriteWinColors writes one
// line for each entry in this order.
constexpr KeyMap kKeys[] = {
    {"ActiveBorder", SYSCLR_ACTIVEBORDER},
    {"ActiveTitle", SYSCLR_ACTIVETITLE},
    {"AppWorkspace", SYSCLR_APPWORKSPACE},
    {"Background", SYSCLR_BACKGROUND},
    {"ButtonFace", SYSCLR_BUTTONMIDDLE},
    {"ButtonShadow", SYSCLR_BUTTONDARK},
    {"ButtonText", kButtonText},
    {"ButtonHilight", SYSCLR_BUTTONLIGHT},
    {"ButtonDkShadow", SYSCLR_SHADOW},
    {"GrayText", kNoColour, kNoColour, SYSCLR_BUTTONDARK},
    {"Hilight", SYSCLR_HILITEBACKGROUND},
    {"HilightText", SYSCLR_HILITEFOREGROUND},
    {"InactiveBorder", SYSCLR_INACTIVEBORDER},
    {"InactiveTitle", SYSCLR_INACTIVETITLE},
    {"InactiveTitleText", SYSCLR_INACTIVETITLETEXT},
    {"Menu", SYSCLR_MENU},
    {"MenuText", SYSCLR_MENUTEXT},
    {"Scrollbar", SYSCLR_SCROLLBAR},
    {"TitleText", SYSCLR_ACTIVETITLETEXT, SYSCLR_TITLETEXT},
    {"Window", SYSCLR_WINDOW},
    {"WindowFrame", SYSCLR_WINDOWFRAME},
    {"WindowText", SYSCLR_WINDOWTEXT},
};

// Windows' own colours, for keys a section leaves out.
struct Standard {
    // `rgb` is 0xRRGGBB, so 0x008080 is red 0, green 128, blue 128.
    LONG colour, rgb;
};
// The dialog background has no entry, because ReadWinColors derives it from the button face
// instead.
constexpr Standard kStandard[] = {
    {SYSCLR_ACTIVEBORDER, 0xC0C0C0},
    {SYSCLR_ACTIVETITLE, 0x000080},
    {SYSCLR_APPWORKSPACE, 0x808080},
    {SYSCLR_BACKGROUND, 0x008080},
    {SYSCLR_BUTTONMIDDLE, 0xC0C0C0},
    {SYSCLR_BUTTONDARK, 0x808080},
    {SYSCLR_BUTTONLIGHT, 0xFFFFFF},
    {SYSCLR_HILITEBACKGROUND, 0x000080},
    {SYSCLR_HILITEFOREGROUND, 0xFFFFFF},
    {SYSCLR_INACTIVEBORDER, 0xC0C0C0},
    {SYSCLR_INACTIVETITLE, 0x808080},
    {SYSCLR_INACTIVETITLETEXT, 0xC0C0C0},
    {SYSCLR_MENU, 0xC0C0C0},
    {SYSCLR_MENUTEXT, 0x000000},
    {SYSCLR_SCROLLBAR, 0xC0C0C0},
    {SYSCLR_TITLETEXT, 0xFFFFFF},
    {SYSCLR_ACTIVETITLETEXT, 0xFFFFFF},
    {SYSCLR_WINDOW, 0xFFFFFF},
    {SYSCLR_WINDOWFRAME, 0x000000},
    {SYSCLR_WINDOWTEXT, 0x000000},
};

// The result points into the static table and needs no freeing. Null means an unknown key, which
// ReadWinColors skips.
const KeyMap* Key(std::string_view name) {
    for (const KeyMap& key : kKeys)
        if (SameIgnoringCase(key.key, name)) return &key;
    return nullptr;
}

bool IsColorsSection(std::string_view name) {
    return SameIgnoringCase(name, kColorsSection) || SameIgnoringCase(name, kThemeColorsSection);
}

// "R G B": the words apart by blanks.
std::vector<std::string_view> Words(std::string_view text) {
    // Splitting at blanks and then at tabs leaves empty parts where separators meet, and these are
    // dropped: "0  128\t64" gives "0", "128" and "64". The words are views into `text` and last no
    // longer than it does.
    std::vector<std::string_view> words;
    for (std::string_view part : Split(text, ' '))
        for (std::string_view word : Split(part, '\t'))
            if (!word.empty()) words.push_back(word);
    return words;
}

// Red comes from the high byte: 0x008080 is written "0 128 128", the order in which ReadWinColors
// reads it.
std::string RgbWords(LONG rgb) {
    return std::to_string(rgb >> 16 & 0xFF) + " " + std::to_string(rgb >> 8 & 0xFF) + " " +
           std::to_string(rgb & 0xFF);
}

}  // namespace

// Looks at headers only. The Reading is a throwaway, so that a failure met while trying this
// format is not kept.
bool HasWinColorsSection(const std::vector<Line>& lines) {
    Reading ignored;
    for (const Line& line : lines)
        if (std::optional<std::string_view> s = SectionHeader(line, ignored))
            if (IsColorsSection(*s)) return true;
    return false;
}

// Makes one scheme of the whole file. [Theme] may stand before or after the colours, so the name
// is only noted on the way and settled at the end, and the scheme is added last. A failure on the
// way returns before anything is added.
void ReadWinColors(const std::vector<Line>& lines, Reading& reading) {
    enum { Other, Colors, Theme } in = Other;
    Imported scheme;
    // `named` is the latest DisplayName with its line number, `section` the first colours header;
    // the numbers serve the messages and the scheme.
    std::optional<Line> named, section;
    int colours = 0;
    for (const Line& line : lines) {
        if (line.text.empty() || line.text.front() == ';') continue;
        if (std::optional<std::string_view> s = SectionHeader(line, reading)) {
            in = IsColorsSection(*s) ? Colors : SameIgnoringCase(*s, "Theme") ? Theme : Other;
            // Only the first header is kept, but colours of a later colours section still go into
            // the same scheme.
            if (in == Colors && !section) section = line;
            continue;
        }
        if (reading.Failed()) return;
        if (in == Other) continue;
        const std::size_t equals = line.text.find('=');
        if (equals == std::string_view::npos) {
            // A line without "=" matters only among colours; in [Theme] it is passed over.
            if (in == Theme) continue;
            reading.Fail(line.number, "not a colour line Key=R G B");
            return;
        }
        const std::string_view key = Trim(line.text.substr(0, equals));
        const std::string_view value = Trim(line.text.substr(equals + 1));
        if (in == Theme) {
            if (SameIgnoringCase(key, "DisplayName")) named = Line{line.number, value};
            continue;
        }
        const KeyMap* map = Key(key);
        // Decided before the value is looked at, so an unknown key may hold anything, even what is
        // no colour.
        if (!map) continue;
        std::string why;
        const std::optional<LONG> rgb = Channels(Words(value), "R G B", why);
        if (!rgb) {
            reading.Fail(line.number, std::string(key) + ": " + why);
            return;
        }
        scheme.Set(*map, *rgb);
        // A key given twice counts twice; what matters below is only whether the count is zero.
        ++colours;
    }
    if (!section) {
        reading.Fail(lines.empty() ? 1 : lines.front().number,
                     "no [colors] or [Control Panel\\Colors] section: not a WIN.INI or .theme file");
        return;
    }
    // A section whose keys are all unknown would otherwise give a scheme made wholly of the
    // standard colours.
    if (colours == 0) {
        reading.Fail(section->number, "the colours section holds no colour of a known key");
        return;
    }
    // These come after the file's own colours and before the dialog's, so that the button face has
    // a colour to pass on: 0xC0C0C0 where ButtonFace was left out.
    for (const Standard& s : kStandard) scheme.Fallback(s.colour, s.rgb);
    // Windows from 95 on draws dialogs in the face colour of its buttons.
    scheme.FallbackFrom(SYSCLR_DIALOGBACKGROUND, SYSCLR_BUTTONMIDDLE);
    // An empty DisplayName counts as none. The file's stem then serves, taken as code page 850 and
    // not as the Windows-1252 of the file's text.
    std::optional<std::string> name = named && !named->text.empty()
                                          ? reading.Name(named->number, named->text, kCharset)
                                          : reading.Name(section->number, reading.stem, "IBM850");
    // Without a usable name no scheme is added.
    if (name) reading.Add(section->number, std::move(*name), scheme);
}

// Writes the .theme form, which ReadWinColors reads back with its name. The name is converted from
// code page 850 to the charset DisplayName is read in.
std::string WriteWinColors(std::string_view name, const std::array<LONG, kColours>& colours) {
    std::string text = "[Theme]\r\nDisplayName=" + text::FromCp850(name, kCharset).text +
                       "\r\n\r\n[Control Panel\\Colors]\r\n";
    for (const KeyMap& key : kKeys)
        text += std::string(key.key) + "=" + RgbWords(ExportColour(key, colours)) + "\r\n";
    return text;
}

}  // namespace pm::schemes
