// Colour schemes of other desktops, and Varnek's own preference files, read
// into named schemes of the desktop's 32 colours; and the live colours
// written out in those formats.  One module a format (win3.cpp,
// wincolors.cpp, kde.cpp, varnek.cpp, xresources.cpp), each with its table
// from the format's keys to the colour keys; derive.cpp fills the colours a
// format lacks.
//
// How to read a file:
//
//     const pm::schemes::SchemeFile file = pm::schemes::ReadSchemeFile(path);
//     for (const std::string& w : file.warnings) print w on stderr;
//     if (!file.error.empty()) { print file.error on stderr; exit 2; }
//     for (const pm::schemes::Scheme& s : file.schemes) use s.name, s.colours;
//
// The format is guessed from the content unless one is given.  A file is
// taken whole or not at all: on any fault `schemes` is empty and `error` is
// one line "FILE:LINE: fault" (or "FILE: fault" for the file as a whole:
// missing, not a regular file, too long), ready to print.  `warnings` holds
// one line for each scheme whose name had characters code page 850 lacks
// (each is '?' in the name); they come with a good file too.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pm_types.h"

namespace pm::schemes {

enum class Format {
    Guess,       // reading only: from the content
    Win3,        // [color schemes] of a Windows 3.x CONTROL.INI: Name=BBGGRR,...
    WinColors,   // WIN.INI [colors] or a .theme's [Control Panel\Colors]: Key=R G B
    Kde,         // a KDE .colors file: [WM], [Colors:View]... Key=R,G,B
    Varnek,      // a varnek.ini preference file, read as Varnek reads it
    XResources,  // writing only: X resources, *background: #rrggbb
};

// "win3", "wincolors", "kde", "varnek", "xresources"; nullopt for others.
std::optional<Format> FormatNamed(std::string_view name);
std::string_view FormatName(Format format);

constexpr int kColours = 32;  // by slot: SYSCLR_BUTTONLIGHT (-41) is 0, SYSCLR_HELPHILITE 31
constexpr int kValues = 6;    // BorderWidth ... TaskListMouseAccess, the preference file's order

struct Scheme {
    std::string name;                      // code page 850, 1 to 99 bytes, no "]"
    std::array<LONG, kColours> colours{};  // 0x00RRGGBB, all 32 filled
    bool hasValues = false;                // only a varnek file carries the six values
    std::array<LONG, kValues> values{};
    int line = 0;         // where the scheme begins in the file
    std::string warning;  // its line of `warnings`, if any
};

struct SchemeFile {
    Format format = Format::Guess;  // the format read
    std::vector<Scheme> schemes;    // in file order; empty on error
    std::string error;              // empty when the file was read
    std::vector<std::string> warnings;
};

// Any file: only a regular file of at most kLimit bytes is read.
constexpr std::size_t kLimit = 1 << 20;
SchemeFile ReadSchemeFile(const std::string& path, Format format = Format::Guess);

// The same for bytes already in hand; `path` names them in messages, and
// its last component without extension names a scheme the file leaves
// unnamed (wincolors, kde).
SchemeFile ParseSchemeText(std::string_view bytes, const std::string& path, Format format = Format::Guess);

// The first scheme whose name equals `name` without regard to the letter
// case of A to Z (as Varnek matches preference names), or nullptr.
const Scheme* FindScheme(const SchemeFile& file, std::string_view name);

// The scheme named `name` (code page 850, matched as FindScheme does), or
// with no name the file's only one; else nullptr, and in `why` a line
// naming the schemes the file holds.
const Scheme* ChooseScheme(const SchemeFile& file, const std::string& path,
                           const std::optional<std::string>& name, std::string* why);

// `colours` (by slot) as a file of `format` (not Guess, not Varnek) holding
// one scheme named `name` (code page 850), in the format's own character
// set and line ends.
std::string WriteScheme(Format format, std::string_view name, const std::array<LONG, kColours>& colours);

}  // namespace pm::schemes
