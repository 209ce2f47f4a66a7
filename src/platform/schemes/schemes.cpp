// Reading any scheme file: the file checked, its format guessed or taken
// as given, its reader run; and the writers by format.
#include "schemes/schemes.h"

#include "common/echo.h"
#include "common/regular_file.h"
#include "schemes/reading.h"
#include "text/charset.h"

namespace pm::schemes {
namespace {

// One table serves both directions, FormatNamed and FormatName.
struct Named {
    Format format;
    std::string_view name;
};
constexpr Named kFormats[] = {
    {Format::Win3, "win3"},     {Format::WinColors, "wincolors"},   {Format::Kde, "kde"},
    {Format::Varnek, "varnek"}, {Format::XResources, "xresources"},
};

// The file's name without folder and extension, as a scheme's name.
std::string Stem(const std::string& path) {
    std::string_view name = path;
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so nothing is removed.
    name.remove_prefix(std::min(name.size(), name.rfind('/') + 1));
    const std::size_t dot = name.rfind('.');
    // A leading dot is no extension: ".colors" stays whole, while "dark.blue.colors" becomes
    // "dark.blue".
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return text::FromLocale(name).text;
}

// The number of the first line that is not blank.
int FirstText(const std::vector<Line>& lines) {
    for (const Line& line : lines)
        if (!line.text.empty()) return line.number;
    return 1;
}

// The order decides for a file with sections of several formats. The preference file is tried
// last, on the raw bytes. Format::Guess as the result means that nothing matched.
Format Guess(const std::vector<Line>& lines, std::string_view bytes) {
    if (HasWin3Section(lines)) return Format::Win3;
    if (HasWinColorsSection(lines)) return Format::WinColors;
    if (HasKdeSection(lines)) return Format::Kde;
    if (HasVarnekKey(bytes)) return Format::Varnek;
    return Format::Guess;
}

}  // namespace

std::optional<Format> FormatNamed(std::string_view name) {
    for (const Named& f : kFormats)
        if (f.name == name) return f.format;
    return std::nullopt;
}

std::string_view FormatName(Format format) {
    for (const Named& f : kFormats)
        if (f.format == format) return f.name;
    // Only Format::Guess is missing from the table, so FormatNamed does not accept this word back.
    return "guess";
}

// All the readers report into one Reading, which becomes either an error or the schemes with their
// warnings. The result owns its strings, so `bytes` need not outlive the call.
SchemeFile ParseSchemeText(std::string_view bytes, const std::string& path, Format format) {
    Reading reading;
    reading.path = Echo(path);
    reading.stem = Stem(path);
    SchemeFile file;
    std::optional<std::vector<Line>> lines;
    // Taken before Guess may overwrite `format`: a file merely guessed to be Varnek must reach
    // ReadVarnek with `known` false.
    const bool known = format == Format::Varnek;
    // A file given as Varnek skips the text checks, and `lines` stays unset; its reader works on
    // the bytes.
    if (!known) lines = TextLines(bytes, reading);
    if (lines && format == Format::Guess) format = Guess(*lines, bytes);
    // Unset lines for any other format mean TextLines has already left a fault. The cases that
    // dereference `lines` are therefore reached only when it is set.
    if (lines || format == Format::Varnek) {
        switch (format) {
            case Format::Win3: ReadWin3(*lines, reading); break;
            case Format::WinColors: ReadWinColors(*lines, reading); break;
            case Format::Kde: ReadKde(*lines, reading); break;
            case Format::Varnek: ReadVarnek(bytes, reading, known); break;
            case Format::Guess:
                reading.Fail(FirstText(*lines),
                             "not a scheme file: no [color schemes], [colors], [Control "
                             "Panel\\Colors], KDE [WM] or [Colors:...] section, nor a preference "
                             "file's key line");
                break;
            case Format::XResources: reading.Fail(1, "X resources are written, not read"); break;
        }
    }
    file.format = format;
    // Schemes read before the fault are dropped together with their warnings.
    if (reading.Failed()) {
        file.error = reading.path + ":" + std::to_string(*reading.faultLine) + ": " + reading.fault;
    } else {
        file.schemes = std::move(reading.schemes);
        file.warnings = std::move(reading.warnings);
    }
    return file;
}

SchemeFile ReadSchemeFile(const std::string& path, Format format) {
    std::string bytes, why;
    if (ReadRegularFile(path, kLimit, &bytes, &why) != ReadOutcome::Read) {
        SchemeFile file;
        file.format = format;
        // No line number: the fault is of the file as a whole.
        file.error = Echo(path) + ": " + why;
        return file;
    }
    return ParseSchemeText(bytes, path, format);
}

// The pointer is into `file` and lasts only as long as its schemes are left alone.
const Scheme* FindScheme(const SchemeFile& file, std::string_view name) {
    for (const Scheme& s : file.schemes)
        if (SameIgnoringCase(s.name, name)) return &s;
    return nullptr;
}

// `why` is written only when the result is nullptr. The pointer is into `file`, as with
// FindScheme.
const Scheme* ChooseScheme(const SchemeFile& file, const std::string& path,
                           const std::optional<std::string>& name, std::string* why) {
    // Built first because both messages below end with the list.
    std::string names;
    for (const Scheme& s : file.schemes)
        names += (names.empty() ? "" : ", ") + text::ToLocale(Echo(s.name)).text;
    // A given name must match even if the file holds just one scheme.
    if (name) {
        if (const Scheme* s = FindScheme(file, *name)) return s;
        *why =
            Echo(path) + " holds no scheme \"" + text::ToLocale(Echo(*name)).text + "\"; it holds " + names;
        return nullptr;
    }
    if (file.schemes.size() == 1) return &file.schemes[0];
    *why =
        Echo(path) + " holds " + std::to_string(file.schemes.size()) + " schemes; name one of them: " + names;
    return nullptr;
}

// Formats that cannot be written give an empty string and no other sign of failure.
std::string WriteScheme(Format format, std::string_view name, const std::array<LONG, kColours>& colours) {
    switch (format) {
        case Format::Win3: return WriteWin3(name, colours);
        case Format::WinColors: return WriteWinColors(name, colours);
        case Format::Kde: return WriteKde(name, colours);
        case Format::XResources: return WriteXResources(name, colours);
        case Format::Guess:
        case Format::Varnek: break;
    }
    return {};
}

}  // namespace pm::schemes
