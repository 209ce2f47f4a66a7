/* Options come before the preference name and never open a window; `--`
   ends them, so a name beginning with "-" can still be given.  The first
   argument that is not an option is the name, taken exactly as the shell
   delivered it; further arguments are ignored. */
#include "commandline.h"

#include <stdio.h>
#include <string.h>

static BOOL IsOption(PCSZ arg, PCSZ longName, PCSZ shortName) {
    return strcmp(arg, longName) == 0 || strcmp(arg, shortName) == 0;
}

/* The argument is echoed with its control bytes escaped and its length cut. */
static VOID Mistake(CommandLine *line, PCSZ what, PCSZ arg) {
    CHAR echo[ECHO_SIZE];
    line->action = ACTION_MISTAKE;
    snprintf(line->problem, sizeof line->problem, what, PmEchoText(arg, echo, sizeof echo));
}

/* After --list only --verbose and --swatches may follow. */
static VOID CheckListOptions(int argc, char **argv, int next, CommandLine *line) {
    for (int i = next; i < argc; ++i) {
        if (IsOption(argv[i], "--verbose", "-v"))
            line->verbose = TRUE;
        else if (IsOption(argv[i], "--swatches", "-s"))
            line->swatches = TRUE;
        else if (argv[i][0] == '-' && argv[i][1] != '\0')
            Mistake(line, "unknown option \"%s\"", argv[i]);
        else
            Mistake(line, "--list takes no preference name (\"%s\")", argv[i]);
        if (line->action == ACTION_MISTAKE) return;
    }
}

VOID ParseCommandLine(int argc, char **argv, CommandLine *line) {
    memset(line, 0, sizeof *line);
    line->action = ACTION_RUN;
    for (int i = 1; i < argc; ++i) {
        PCSZ arg = argv[i];
        /* A lone "-" is a name, as it is for most programs. */
        if (arg[0] != '-' || arg[1] == '\0') {
            line->name = arg;
            break;
        }
        if (strcmp(arg, "--") == 0) {
            line->name = i + 1 < argc ? argv[i + 1] : NULL;
            break;
        }
        if (IsOption(arg, "--help", "-h")) {
            line->action = ACTION_HELP;
            return;
        }
        if (IsOption(arg, "--version", "-V")) {
            line->action = ACTION_VERSION;
            return;
        }
        if (IsOption(arg, "--list", "-l")) {
            line->action = ACTION_LIST;
            CheckListOptions(argc, argv, i + 1, line);
            return;
        }
        if (IsOption(arg, "--verbose", "-v")) {
            line->verbose = TRUE;
            continue;
        }
        if (IsOption(arg, "--swatches", "-s")) {
            line->swatches = TRUE;
            continue;
        }
        Mistake(line, "unknown option \"%s\"", arg);
        return;
    }
    if (line->verbose) Mistake(line, "%s goes with --list", "--verbose");
    if (line->swatches) Mistake(line, "%s goes with --list", "--swatches");
}
