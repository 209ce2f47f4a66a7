/* pmcontrol: the desktop's Control Panel.  Its options answer on the
   terminal without opening a window or touching the session. */
#include <stdio.h>
#include <string.h>

#include "pm.h"
#include "varnek_version.h"

int RunControlPanel(const char *file, const char *scheme);

// The caller picks the stream: standard output when help was asked for, standard error after a bad
// command line.
static void Usage(FILE *to) {
    fputs(
        "usage: pmcontrol [FILE [SCHEME]] | --help | --version\n"
        "Opens the desktop's Control Panel: edit the screen colours and the control panel\n"
        "settings with a preview, then Apply the edits to every program on the desktop,\n"
        "Revert to the live settings, or Save the edits to the user profile.\n"
        "  FILE [SCHEME]  open with a colour scheme of FILE as edits to try (a CONTROL.INI,\n"
        "                 WIN.INI, .theme, KDE .colors or varnek.ini; SCHEME names one)\n"
        "  -h, --help     this text\n"
        "  -V, --version  the version\n"
        "Environment: PM_SESSION (the desktop session), USER_INI (the user profile),\n"
        "PM_VERSION (10.10 offers the 17 colours and 5 values of that version),\n"
        "PM_DISPLAY, PM_SCREEN, PM_SCRIPT, PM_TRACE as for every program on the desktop.\n"
        "Exit: 0 closed, 1 the window could not be made or the display was lost, 2 a bad\n"
        "option or FILE, or no display set (DISPLAY, WAYLAND_DISPLAY and PM_DISPLAY unset,\n"
        "and no PM_SCRIPT), 128+N ended by signal N (SIGHUP, SIGINT, SIGTERM).\n",
        to);
}

static int Is(const char *arg, const char *longName, const char *shortName) {
    return strcmp(arg, longName) == 0 || strcmp(arg, shortName) == 0;
}

int main(int argc, char **argv) {
    // Only the first argument is tested for an option, so "--help" after a file name is taken as a
    // scheme name.
    if (argc > 1 && Is(argv[1], "--help", "-h")) {
        Usage(stdout);
        // Flushing here brings out write errors that buffering would hide, such as a full disk,
        // and turns them into exit status 1.
        return fflush(stdout) == 0 ? 0 : 1;
    }
    if (argc > 1 && Is(argv[1], "--version", "-V")) {
        puts("pmcontrol " VARNEK_VERSION);
        return fflush(stdout) == 0 ? 0 : 1;
    }
    if ((argc > 1 && argv[1][0] == '-') || argc > 3) {
        // A leading dash in the first argument takes precedence over the count. "-x" is reported
        // as an unknown option, while "a b c" makes argc 4 and reports "c" as unexpected. argv[3]
        // is read only when argc is above 3.
        const char *arg = argv[1][0] == '-' ? argv[1] : argv[3];
        CHAR echo[ECHO_SIZE];
        fprintf(stderr, "pmcontrol: %s \"%s\"\n",
                arg[0] == '-' ? "unknown option" : "unexpected argument",
                PmEchoText(arg, echo, sizeof echo));
        Usage(stderr);
        return 2;
    }
    // Arguments not given are passed as NULL, so a lone FILE comes with a NULL scheme. The panel's
    // return value becomes the exit status.
    return RunControlPanel(argc > 1 ? argv[1] : NULL, argc > 2 ? argv[2] : NULL);
}
