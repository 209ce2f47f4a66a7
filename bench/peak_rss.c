/* peak_rss REPORT PROGRAM [ARG...]: runs PROGRAM in this process's folder and
   environment, writes its peak resident memory in KB to the file REPORT and
   exits as PROGRAM did.  A small program of its own so that the figure is
   the program's own: the kernel counts the memory a process had before it
   replaced itself with the program into the peak, and this one has little. */
#include <errno.h>
#include <spawn.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: peak_rss REPORT PROGRAM [ARG...]\n");
        return 2;
    }
    pid_t pid;
    int rc = posix_spawn(&pid, argv[2], NULL, NULL, argv + 2, environ);
    if (rc != 0) {
        errno = rc;
        perror(argv[2]);
        return 2;
    }
    int status = 0;
    struct rusage usage;
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            perror("wait4");
            return 2;
        }
    }
    FILE* report = fopen(argv[1], "w");
    if (!report || fprintf(report, "%ld\n", usage.ru_maxrss) < 0 || fclose(report) != 0) {
        perror(argv[1]);
        return 2;
    }
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}
