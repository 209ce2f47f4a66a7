/*
 * Holds the help text of the whole program and writes it to the stream the caller picks, so that
 * the same words can serve as an answer or as a complaint.
 */
#include <cstdio>

#include "commands.h"

namespace pmdesk {

// The key indices are written out by hand here, while the error messages of `set` build theirs
// from the settings tables. A change to those tables therefore has to be repeated in this text, as
// does a new command, option or format.
void PrintUsage(std::FILE* to) {
    // The adjacent literals join into a single string, so one call writes it all. Being fputs and
    // not fprintf, it would print a percent sign as it stands. The closing lines on exit codes
    // must keep to what the commands return: `set`, for one, gives kBadUsage for a bad pair and
    // kFailed when a setting call fails.
    std::fputs(
        "usage: pmdesk show [--ini [NAME] | --keys] | set KEY VALUE... | profile | reset\n"
        "       pmdesk preview [NAME | --file FILE [SCHEME]] [--size WxH] -o OUT.png\n"
        "       pmdesk gallery FILE [--size WxH] -o FOLDER\n"
        "       pmdesk import [--format F] [--ini | --list] FILE [SCHEME]\n"
        "       pmdesk export --format F [--name NAME]\n"
        "       pmdesk --help | --version\n"
        "  show            the live settings: SYSCLR <index> <red> <green> <blue> for -41 to -10,\n"
        "                  then SV <index> <value> for 0, 1, 4, 5, 6, 9 and 67\n"
        "  show --ini      the live settings as one section of a preference file, headed\n"
        "                  [NAME] (default [Current]), to append to varnek.ini\n"
        "  show --keys     the keys that set takes, one a line\n"
        "  set KEY VALUE   change live settings at once, for every program of the session;\n"
        "                  several pairs are one change.  KEY is a preference-file key in any\n"
        "                  letter case (Background, BorderWidth) or SYSCLR <index> or SV <index>;\n"
        "                  a colour is R G B (0-255 each) or #RRGGBB, a value an integer\n"
        "  profile         the user profile: <application> <key> <value>, one a line\n"
        "  reset           end the desktop session; the next start is made from the profile\n"
        "  preview         a picture of a scheme as a PNG, 640x480 unless --size gives\n"
        "                  another (320x240 to 4096x4096): NAME a preference of the\n"
        "                  varnek.ini Varnek uses, FILE any scheme file (SCHEME one of\n"
        "                  its schemes), neither the live settings; nothing is changed\n"
        "  gallery         a picture of every scheme of FILE and an index.html showing\n"
        "                  them, in FOLDER; other files there are left alone\n"
        "  import          a colour scheme of a Windows 3 CONTROL.INI, a WIN.INI or .theme\n"
        "                  file, a KDE .colors file or a varnek.ini made live (SCHEME names\n"
        "                  one of several); --ini prints each as a preference-file section,\n"
        "                  --list their names.  F: win3, wincolors, kde, varnek; else guessed\n"
        "  export          the live colours as F: win3, wincolors, kde or xresources\n"
        "Environment: PM_SESSION (the session), USER_INI (the profile), PM_VERSION.\n"
        "Exit: 0 done, 1 the desktop could not do it or a picture could not be written,\n"
        "2 a bad command, key, value, size or file, or a name not found.\n",
        to);
}

}  // namespace pmdesk
