/* The command line: options first, then at most one preference name. */
#ifndef VARNEK_COMMANDLINE_H
#define VARNEK_COMMANDLINE_H

#include <stdio.h>

#include "appstate.h"
#include "pm.h"

#define EXIT_BAD_USAGE 2

typedef enum _CommandLineAction {
    ACTION_RUN,     /* start-up with `name` (NULL for none) */
    ACTION_HELP,    /* --help */
    ACTION_VERSION, /* --version */
    ACTION_LIST,    /* --list, `verbose` with --verbose, `swatches` with --swatches */
    ACTION_MISTAKE  /* an unknown option or a misplaced argument: `problem` */
} CommandLineAction;

typedef struct _CommandLine {
    CommandLineAction action;
    PCSZ name;
    BOOL verbose;
    BOOL swatches;
    CHAR problem[64 + ECHO_SIZE]; /* an option or name, echoed, and what is wrong */
} CommandLine;

VOID ParseCommandLine(int argc, char **argv, CommandLine *line);
VOID PrintUsage(FILE *to);
VOID PrintVersion(VOID);
/* Prints the names of the preference file's preferences, one a line, in
   file order, each followed by its swatches when asked; the exit code: 0,
   or 1 when the file or stdout failed. */
int ListPreferences(BOOL verbose, BOOL swatches);
/* The record's key colours after its name (swatches.cpp). */
VOID PrintSwatches(const PreferenceRecord *record);

#endif
