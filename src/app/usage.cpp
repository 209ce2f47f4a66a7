/* What --help and --version print. */
#include <stdio.h>

#include "commandline.h"
#include "varnek_version.h"

// Prints the two answers that need no desktop: main returns after them without ever calling
// RunVarnek. The stream is a parameter because the same text goes to stdout for a help request and
// to stderr after a command-line mistake. Neither routine checks its output; for stdout, main
// flushes afterwards and turns a failed write into exit status 1.
VOID PrintUsage(FILE *to) {
    // The pieces join into a single string at compile time, so each line must carry its own
    // newline. As fputs does no formatting, a percent sign could stand here undoubled. The text
    // repeats rules kept in code elsewhere, such as exit status 1 from EndOfRun and the NO_COLOR
    // test in the swatches, and has to change along with them.
    fputs(
        "usage: varnek [NAME]\n"
        "       varnek -- NAME\n"
        "       varnek --list [--verbose] [--swatches] | --help | --version\n"
        "\n"
        "Without NAME, Varnek opens its window.  With the NAME of a preference in the\n"
        "preference file (letter case does not matter) it restores that preference at\n"
        "once on Varnek's desktop, for every program of the desktop session, and ends\n"
        "without opening a window.  A NAME that is not in the file is reported and the\n"
        "window opens.  Quote a NAME with blanks for your shell.\n"
        "\n"
        "Options:\n"
        "  -l, --list     print the names of the preferences, one a line, in file order\n"
        "  -v, --verbose  with --list, name the preference file used on stderr\n"
        "  -s, --swatches with --list, show each preference's key colours after its\n"
        "                 name, in 24-bit colour (as #rrggbb when NO_COLOR is set)\n"
        "  -h, --help     print this help\n"
        "  -V, --version  print the versions of Varnek and of its desktop stand-in\n"
        "  --             end the options: what follows is a NAME, even one that\n"
        "                 begins with \"-\"\n"
        "\n"
        "Files:\n"
        "  varnek.ini     looked for, in this order, in the current directory, then\n"
        "                 in each directory of DPATH; with DPATH unset, in\n"
        "                 $XDG_CONFIG_HOME/varnek (default ~/.config/varnek), then in\n"
        "                 each $XDG_DATA_DIRS entry's varnek/ (default\n"
        "                 /usr/local/share:/usr/share), where the samples are.  With\n"
        "                 DPATH unset, a file found in a system folder is read but\n"
        "                 never written: the first save goes to\n"
        "                 $XDG_CONFIG_HOME/varnek/varnek.ini (found from then on), as\n"
        "                 it does when there is no file anywhere.  Otherwise a file is\n"
        "                 written back where it was found; with DPATH set and none\n"
        "                 anywhere, the first save creates it in the current\n"
        "                 directory.  --list --verbose names the file in use.\n"
        "\n"
        "Environment:\n"
        "  DPATH          directories searched for varnek.ini, separated by \":\"\n"
        "  USER_INI       the user profile, where a permanent preference is written\n"
        "  PM_SESSION     the live desktop session shared by the programs on it\n"
        "  PM_DISPLAY, PM_SCREEN, PM_ZOOM, PM_VERSION, PM_SCRIPT, PM_TRACE, PM_FAIL:\n"
        "                 the desktop stand-in's settings; see varnek(1)\n"
        "\n"
        "Exit status: 0 done; 1 --list could not read the file or print the names,\n"
        "or a restore could not change the desktop; 2 a bad option or environment\n"
        "variable, or the window would open with no display set; 3 a run without a\n"
        "window had no input left; 128+N ended by signal N.\n",
        to);
}

VOID PrintVersion(VOID) {
    // Starts at zero so that the print below has a defined value, 0.00, should the call store
    // nothing.
    USHORT version = 0;
    DosGetVersion(&version);
    // The high byte is the major number and the low byte the minor, the same split TestVersion
    // makes at start-up. The minor number is padded to two digits: 0x0A14 has bytes 10 and 20 and
    // prints as 10.20, while 0x0A05 prints as 10.05. VARNEK_VERSION must be a string literal,
    // since it is joined to its neighbours to form the format.
    printf("varnek " VARNEK_VERSION
           "\n"
           "Presentation Manager stand-in, system version %u.%02u\n",
           (unsigned)HIUCHAR(version), (unsigned)LOUCHAR(version));
}
