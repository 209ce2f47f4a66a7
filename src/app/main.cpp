/* The shell has already split the command line: the first argument is the
   preference name exactly as delivered, never split or unquoted again. */
#include "startup.h"

int main(int argc, char **argv) {
    RunVarnek(argc > 1 ? argv[1] : NULL);
    return 0;
}
