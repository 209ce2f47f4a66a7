/*
 * Finds and reads scheme files and turns a scheme read from one into what the preview renderer
 * draws. FormatOfFile gives the format to pass to ReadSchemes, and Drawable takes a scheme from
 * the result. Reader warnings are told here, but file.error is left for the caller to check.
 */
#include "scheme_source.h"

#include <sys/stat.h>

#include <cstdio>

#include "pm_kernel.h"
#include "pm_settings.h"

namespace pmdesk {
namespace {

// The 4 is used only when no setting row describes the border width.
int DefaultBorderWidth() {
    SETTINGKEY key;
    for (USHORT row = 0; PmQuerySettingKey(row, &key); ++row)
        if (key.fsKind == SETTING_VALUE && key.lIndex == SV_CXSIZEBORDER)
            return static_cast<int>(key.lDefault);
    return 4;
}

}  // namespace

// The gallery page shows the colours in this order, with the labels as tooltips.
const KeyColour kKeyColours[7] = {
    {SYSCLR_BACKGROUND, "Desktop"},
    {SYSCLR_ACTIVETITLE, "Active title"},
    {SYSCLR_WINDOW, "Window"},
    {SYSCLR_WINDOWTEXT, "Window text"},
    {SYSCLR_HILITEBACKGROUND, "Highlight"},
    {SYSCLR_BUTTONMIDDLE, "Button face"},
    {SYSCLR_HELPBACKGROUND, "Help background"},
};

pm::schemes::SchemeFile ReadSchemes(const std::string& path, pm::schemes::Format format) {
    pm::schemes::SchemeFile file = pm::schemes::ReadSchemeFile(path, format);
    for (const std::string& warning : file.warnings) std::fprintf(stderr, "pmdesk: %s\n", warning.c_str());
    return file;
}

std::optional<std::string> PreferenceFilePath() {
    // The search Varnek makes, through the same call.
    char found[256];
    if (DosSearchPath(SEARCH_CUR_DIRECTORY | SEARCH_ENVIRONMENT, "DPATH", "varnek.ini",
                      reinterpret_cast<PBYTE>(found), sizeof found) != NO_ERROR)
        return std::nullopt;
    return std::string(found);
}

pm::preview::Scheme Drawable(const pm::schemes::Scheme& read) {
    pm::preview::Scheme scheme;
    for (int i = 0; i < pm::preview::kColours; ++i)
        scheme.colours[i] = static_cast<pm::gfx::Rgb>(read.colours[i]) & 0xFFFFFF;
    // values[0] is the border width, the first of the six values; a scheme without values gets the
    // default, not the live width.
    scheme.borderWidth = read.hasValues ? static_cast<int>(read.values[0]) : DefaultBorderWidth();
    return scheme;
}

pm::schemes::Format FormatOfFile(const std::string& path) {
    const std::optional<std::string> preferences = PreferenceFilePath();
    // Compared by device and inode, so another spelling of the path or a link to the file still
    // counts as the same file. If either stat fails, the format is guessed.
    struct stat given, used;
    const bool same = preferences && stat(path.c_str(), &given) == 0 &&
                      stat(preferences->c_str(), &used) == 0 && given.st_dev == used.st_dev &&
                      given.st_ino == used.st_ino;
    return same ? pm::schemes::Format::Varnek : pm::schemes::Format::Guess;
}

}  // namespace pmdesk
