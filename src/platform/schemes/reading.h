// What the format readers share: the file cut into numbered lines, the
// first fault found, and the checks every scheme's name goes through.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "schemes/derive.h"
#include "schemes/schemes.h"

namespace pm::schemes {

struct Line {
    int number = 0;
    std::string_view text;  // blanks (and the CR of a CR LF) trimmed from both ends
};

// Messages are in the locale's character set, ready for stderr.
struct Reading {
    std::string path;  // the file as the caller named it
    std::string stem;  // its name without folder or extension, in code page 850
    std::vector<Scheme> schemes;
    std::vector<std::string> warnings;
    std::optional<int> faultLine;
    std::string fault;
    std::string nameWarning;  // of the name Name gave last, for Add

    // Keeps the first fault; false, for `return reading.Fail(...)`.
    bool Fail(int line, std::string what);
    bool Failed() const { return faultLine.has_value(); }
    // `raw` in `charset` as a scheme's name: code page 850 ('?' for what it
    // lacks, with a warning), 1 to 99 bytes, no "]" or control character,
    // not the name of an earlier scheme.
    std::optional<std::string> Name(int line, std::string_view raw, std::string_view charset);
    void Add(int line, std::string name, const Imported& colours);
};

// A text file's lines; nullopt and a fault for bytes no text file holds.
// A byte 0x1A ends the text, as on the systems these files come from.
std::optional<std::vector<Line>> TextLines(std::string_view bytes, Reading& reading);

std::string_view Trim(std::string_view text);
bool SameIgnoringCase(std::string_view a, std::string_view b);
// The name of a "[name]" header (anything after the "]" ignored); nullopt
// for a line that is no header, and a fault for one without its "]".
std::optional<std::string_view> SectionHeader(const Line& line, Reading& reading);

// "255" as 255; nullopt unless it is 1 to `digits` decimal digits.
std::optional<int> Decimal(std::string_view text, std::size_t digits = 3);
// The parts of `text` between each `by`, each trimmed.
std::vector<std::string_view> Split(std::string_view text, char by);
// Three parts as red, green and blue, each 0 to 255; else nullopt and in
// `why` what is wrong with a colour written `form` ("R,G,B").
std::optional<LONG> Channels(const std::vector<std::string_view>& parts, std::string_view form,
                             std::string& why);

// The readers, each of the lines of a file of its format.  Each leaves a
// fault in `reading` or at least one scheme.
void ReadWin3(const std::vector<Line>& lines, Reading& reading);
void ReadWinColors(const std::vector<Line>& lines, Reading& reading);
void ReadKde(const std::vector<Line>& lines, Reading& reading);
// `known`: the file was named a preference file, not guessed to be one.
void ReadVarnek(std::string_view bytes, Reading& reading, bool known);

// Whether the lines have a section of the format.
bool HasWin3Section(const std::vector<Line>& lines);
bool HasWinColorsSection(const std::vector<Line>& lines);
bool HasKdeSection(const std::vector<Line>& lines);
// Whether a line of the bytes is a preference file's key line.
bool HasVarnekKey(std::string_view bytes);

// The writers.
std::string WriteWin3(std::string_view name, const std::array<LONG, kColours>& colours);
std::string WriteWinColors(std::string_view name, const std::array<LONG, kColours>& colours);
std::string WriteKde(std::string_view name, const std::array<LONG, kColours>& colours);
std::string WriteXResources(std::string_view name, const std::array<LONG, kColours>& colours);

}  // namespace pm::schemes
