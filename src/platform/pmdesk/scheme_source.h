// Where pmdesk's pictures take their schemes from: the preference file
// Varnek would use or any scheme file the desktop reads (schemes/), and
// what of a scheme a picture shows.
#pragma once
#include <optional>
#include <string>

#include "pm_sys.h"
#include "preview/preview.h"
#include "schemes/schemes.h"

namespace pmdesk {

// Every scheme of `path`: a varnek.ini or a file of another desktop's
// format, guessed from its content unless `format` says; the reader's
// warnings go to stderr.
pm::schemes::SchemeFile ReadSchemes(const std::string& path,
                                    pm::schemes::Format format = pm::schemes::Format::Guess);

// The varnek.ini Varnek would use (the current folder, then DPATH), or
// nothing when there is none.
std::optional<std::string> PreferenceFilePath();

// How to read a FILE named on the command line: that very file is a
// preference file (sections of defaults only included), any other has its
// format guessed.
pm::schemes::Format FormatOfFile(const std::string& path);

// Its colours and border width; a format without the border width takes
// the desktop's built-in one, so a picture of a file never depends on the
// live settings.
pm::preview::Scheme Drawable(const pm::schemes::Scheme& scheme);

// The seven colours that tell a scheme at a glance: desktop, active title,
// window, window text, highlight, button face and help background.
struct KeyColour {
    LONG index;
    const char* label;
};
extern const KeyColour kKeyColours[7];

}  // namespace pmdesk
