#include <cstdio>

#include "commands.h"

namespace pmdesk {

void PrintUsage(std::FILE* to) {
    std::fputs(
        "usage: pmdesk show [--ini [NAME] | --keys] | set KEY VALUE... | profile | reset\n"
        "       pmdesk preview [--size WxH] -o OUT.png\n"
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
        "  preview         a picture of the live settings as a PNG (640x480 unless --size\n"
        "                  gives another, from 320x240 up); the session is only read\n"
        "Environment: PM_SESSION (the session), USER_INI (the profile), PM_VERSION.\n"
        "Exit: 0 done, 1 the desktop could not do it, 2 a bad command, key or value.\n",
        to);
}

}  // namespace pmdesk
