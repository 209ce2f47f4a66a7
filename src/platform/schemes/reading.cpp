/*
 * Cuts a file's bytes into numbered, trimmed lines and gives the format readers their shared
 * parsing steps and checks. The lines, and the pieces SectionHeader and Split cut from them, are
 * views into the caller's bytes, which must outlive them. Faults collect in one Reading, where the
 * first one stands. A reader passes a scheme's name through Name and then hands the result to Add,
 * which also takes the warning Name left behind.
 */
#include "schemes/reading.h"

#include <algorithm>
#include <cstdio>

#include "common/echo.h"
#include "text/charset.h"

namespace pm::schemes {
namespace {

constexpr std::size_t kNameLimit = 99;  // a preference's name

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Only A to Z change, whatever the locale; accented letters of code page 850 must match exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c; }

std::string Quoted(std::string_view cp850) { return "\"" + text::ToLocale(Echo(cp850)).text + "\""; }

}  // namespace

// Later faults are dropped, so a caller may go on after a failure without hiding its cause.
bool Reading::Fail(int line, std::string what) {
    if (!faultLine) {
        faultLine = line;
        fault = std::move(what);
    }
    return false;
}

// Does not reserve the name: a duplicate is noticed only once Add has stored the earlier scheme.
// The checks run on the converted text, so the limit counts code page 850 bytes, not those of
// `raw`.
std::optional<std::string> Reading::Name(int line, std::string_view raw, std::string_view charset) {
    const text::Conversion name = text::ToCp850(Trim(raw), charset);
    if (!name.valid) {
        Fail(line, "the scheme's name is not valid " + std::string(charset));
        return std::nullopt;
    }
    if (name.text.empty()) {
        Fail(line, "a scheme without a name");
        return std::nullopt;
    }
    if (name.text.size() > kNameLimit) {
        Fail(line, "the name " + Quoted(name.text) + " is longer than 99 characters");
        return std::nullopt;
    }
    // Unsigned, because where char is signed the letters from 0x80 up would be negative and pass
    // for control characters.
    for (unsigned char c : name.text) {
        if (c == ']' || c < 0x20 || c == 0x7F) {
            Fail(line, "the name " + Quoted(name.text) +
                           (c == ']' ? " holds \"]\"" : " holds a control character"));
            return std::nullopt;
        }
    }
    // FindScheme compares the same way and returns the first match, so a second scheme of that
    // name could never be chosen.
    for (const Scheme& s : schemes) {
        if (SameIgnoringCase(s.name, name.text)) {
            Fail(line, "the name " + Quoted(name.text) + " is already that of the scheme on line " +
                           std::to_string(s.line));
            return std::nullopt;
        }
    }
    // Add moves the string out, and a name may be checked without being added; clearing keeps an
    // old warning off this scheme.
    nameWarning.clear();
    if (!name.missing.empty())
        nameWarning = path + ":" + std::to_string(line) + ": scheme " + Quoted(name.text) +
                      ": characters code page 850 lacks are \"?\" in its name";
    return name.text;
}

// Call it right after a successful Name, whose warning it takes.
void Reading::Add(int line, std::string name, const Imported& colours) {
    Scheme scheme;
    scheme.name = std::move(name);
    scheme.colours = colours.Derive();
    scheme.line = line;
    scheme.warning = std::move(nameWarning);
    // Copied before the scheme is moved away: the warning is kept both in the list and with its
    // scheme.
    if (!scheme.warning.empty()) warnings.push_back(scheme.warning);
    schemes.push_back(std::move(scheme));
}

std::optional<std::vector<Line>> TextLines(std::string_view bytes, Reading& reading) {
    // A NUL even past the end of the text is no text file's.
    if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos) {
        const auto line = std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(nul), '\n');
        reading.Fail(static_cast<int>(line) + 1, "binary data (byte 0x00): not a text file");
        return std::nullopt;
    }
    // Without a 0x1A, find gives npos and substr keeps everything.
    bytes = bytes.substr(0, bytes.find('\x1A'));
    std::vector<Line> lines;
    int number = 1;
    std::size_t start = 0;
    // Runs one step past the last byte so that a last line without a line feed is closed too.
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
        if (i == bytes.size() || bytes[i] == '\n') {
            // Empty lines are kept, but a final line feed opens no further line: "a\nb\n" is two
            // lines, and no bytes are none.
            if (i > start || i < bytes.size())
                lines.push_back({number, Trim(bytes.substr(start, i - start))});
            ++number;
            start = i + 1;
            continue;
        }
        const auto c = static_cast<unsigned char>(bytes[i]);
        // Bytes from 0x80 up pass; whether they are valid text depends on the charset, which Name
        // checks.
        if ((c < 0x20 && c != '\t' && c != '\r') || c == 0x7F) {
            char what[64];
            std::snprintf(what, sizeof what, "binary data (byte 0x%02X): not a text file", c);
            reading.Fail(number, what);
            return std::nullopt;
        }
    }
    return lines;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && Blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && Blank(text.back())) text.remove_suffix(1);
    return text;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return Lower(x) == Lower(y); });
}

// Callers must look at Failed() after a nullopt to tell a broken header from an ordinary line.
std::optional<std::string_view> SectionHeader(const Line& line, Reading& reading) {
    if (line.text.empty() || line.text.front() != '[') return std::nullopt;
    const std::size_t end = line.text.find(']');
    if (end == std::string_view::npos) {
        reading.Fail(line.number, "a section header without its \"]\"");
        return std::nullopt;
    }
    return Trim(line.text.substr(1, end - 1));
}

// The limit on digits also keeps `value` from overflowing, so `digits` must stay below 10 for a
// 32-bit int. Signs and inner blanks are refused.
std::optional<int> Decimal(std::string_view text, std::size_t digits) {
    if (text.empty() || text.size() > digits) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Empty parts are kept, so "1,,3" gives three parts and an empty text gives one; Channels relies
// on this to count values.
std::vector<std::string_view> Split(std::string_view text, char by) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t end = text.find(by, at);
        // At the last part `end` is npos, and the huge length takes the rest of the text.
        parts.push_back(Trim(text.substr(at, end - at)));
        if (end == std::string_view::npos) return parts;
        at = end + 1;
    }
}

std::optional<LONG> Channels(const std::vector<std::string_view>& parts, std::string_view form,
                             std::string& why) {
    if (parts.size() != 3) {
        why = std::to_string(parts.size()) + (parts.size() == 1 ? " value" : " values") + ": a colour is " +
              std::string(form);
        return std::nullopt;
    }
    int rgb[3];
    for (int i = 0; i < 3; ++i) {
        // Four digits let a zero-padded "0255" through as 255, while "0256" fails the range check
        // and "00255" the length.
        const std::optional<int> n = Decimal(parts[i], 4);
        if (!n || *n > 255) {
            why = "\"" + Echo(parts[i]) + "\" is not a number from 0 to 255";
            return std::nullopt;
        }
        rgb[i] = *n;
    }
    return Rgb(rgb[0], rgb[1], rgb[2]);
}

}  // namespace pm::schemes
