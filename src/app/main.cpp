/* The shell has already split the command line: the preference name is
   taken exactly as delivered, never split or unquoted again. */
#include <stdio.h>

#include "commandline.h"
#include "startup.h"

static int Finish(VOID) { return fflush(stdout) == 0 && !ferror(stdout) ? 0 : 1; }

int main(int argc, char **argv) {
    CommandLine line;
    ParseCommandLine(argc, argv, &line);
    switch (line.action) {
        case ACTION_HELP:
            PrintUsage(stdout);
            return Finish();
        case ACTION_VERSION:
            PrintVersion();
            return Finish();
        case ACTION_LIST:
            return ListPreferences(line.verbose, line.swatches);
        case ACTION_MISTAKE:
            fprintf(stderr, "varnek: %s\n", line.problem);
            PrintUsage(stderr);
            return EXIT_BAD_USAGE;
        case ACTION_RUN:
            break;
    }
    RunVarnek(line.name);
    return 0;
}
