/* The least program that does a command-line restore's real work, the
   baseline of bench_restore_cmdline: read the preference file once, parse
   the named section's 38 values, and write the session store the way the
   desktop does (its folder checked, its lock taken, the serials counted
   on, a new file renamed over it), leaving the same bytes Varnek leaves.
   Assumes what a benchmark sets up: a session that exists and a file that
   holds the name.

     baseline_restore SESSION_FOLDER PREFERENCE_FILE NAME                  */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

enum { COLOURS = 32, VALUES = 7 };

/* The preference file's keys: 32 colours in store order, then the six
   values with the store slots they set (BorderWidth sets both borders). */
static const char* const colourKeys[COLOURS] = {"ButtonLight",
                                                "ButtonMiddle",
                                                "ButtonDark",
                                                "ButtonDefault",
                                                "TitleBottom",
                                                "Shadow",
                                                "IconText",
                                                "DialogBackground",
                                                "HiliteForeground",
                                                "HiliteBackground",
                                                "InactiveTitleTextBgnd",
                                                "ActiveTitleTextBgnd",
                                                "InactiveTitleText",
                                                "ActiveTitleText",
                                                "OutputText",
                                                "WindowStaticText",
                                                "Scrollbar",
                                                "Background",
                                                "ActiveTitle",
                                                "InactiveTitle",
                                                "Menu",
                                                "Window",
                                                "WindowFrame",
                                                "MenuText",
                                                "WindowText",
                                                "TitleText",
                                                "ActiveBorder",
                                                "InactiveBorder",
                                                "AppWorkspace",
                                                "HelpBackground",
                                                "HelpText",
                                                "HelpHilite"};
static const struct {
    const char* key;
    int slot, second;
} valueKeys[] = {{"SwapMouseButtons", 0, -1}, {"DoubleClickSpeed", 1, -1},
                 {"BorderWidth", 2, 3},       {"Beep", 4, -1},
                 {"CursorBlinkRate", 5, -1},  {"TaskListMouseAccess", 6, -1}};
static const int storeIndices[VALUES] = {0, 1, 4, 5, 6, 9, 67};

static char* ReadAll(const char* path, size_t* size) {
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) exit(1);
    char* text = malloc((size_t)st.st_size + 1);
    size_t got = 0;
    ssize_t n;
    while (got < (size_t)st.st_size && (n = read(fd, text + got, (size_t)st.st_size - got)) > 0)
        got += (size_t)n;
    close(fd);
    text[got] = '\0';
    *size = got;
    return text;
}

/* The start of the body of the last section named `name`, ASCII letter
   case aside, or NULL. */
static const char* FindSection(const char* text, const char* name) {
    const char* found = NULL;
    size_t length = strlen(name);
    for (const char* line = text; line && *line; line = strchr(line, '\n'), line = line ? line + 1 : NULL) {
        const char* at = line;
        while (*at == ' ' || *at == '\t') at++;
        if (*at != '[') continue;
        at++;
        while (*at == ' ' || *at == '\t') at++;
        const char* close = strchr(at, ']');
        const char* end = strchr(at, '\n');
        if (!close || (end && close > end)) continue;
        while (close > at && (close[-1] == ' ' || close[-1] == '\t')) close--;
        if ((size_t)(close - at) == length && strncasecmp(at, name, length) == 0)
            found = end ? end + 1 : close;
    }
    return found;
}

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    const char* folder = argv[1];
    char path[4096], temp[4096];

    int dir = open(folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st;
    if (dir < 0 || fstat(dir, &st) != 0 || st.st_uid != geteuid() || (st.st_mode & 022)) return 1;
    close(dir);
    snprintf(path, sizeof path, "%s/lock", folder);
    int lock = open(path, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lock < 0 || flock(lock, LOCK_EX) != 0) return 1;

    /* The store as it stands: its colours, values and serials. */
    unsigned long colourSerial = 0, colours[COLOURS] = {0}, serials[VALUES] = {0};
    long values[VALUES] = {0};
    size_t size;
    snprintf(path, sizeof path, "%s/settings", folder);
    char* store = ReadAll(path, &size);
    for (char* line = strtok(store, "\n"); line; line = strtok(NULL, "\n")) {
        long index, value;
        unsigned long rgb, serial;
        if (sscanf(line, "colours %lu", &serial) == 1) colourSerial = serial;
        else if (sscanf(line, "SYSCLR %ld 0x%lx", &index, &rgb) == 2 && index >= -41 && index <= -10)
            colours[index + 41] = rgb;
        else if (sscanf(line, "SV %ld %ld %lu", &index, &value, &serial) == 3)
            for (int i = 0; i < VALUES; i++)
                if (storeIndices[i] == index) values[i] = value, serials[i] = serial;
    }

    /* The preference's values, a line at a time to the next header. */
    char* text = ReadAll(argv[2], &size);
    const char* line = FindSection(text, argv[3]);
    if (!line) return 1;
    for (; *line && *line != '['; line = strchr(line, '\n'), line = line ? line + 1 : "") {
        const char* colon = strchr(line, ':');
        const char* end = strchr(line, '\n');
        if (!colon || (end && colon > end)) continue;
        size_t length = (size_t)(colon - line);
        for (int i = 0; i < COLOURS; i++)
            if (strlen(colourKeys[i]) == length && strncmp(line, colourKeys[i], length) == 0) {
                char* at;
                unsigned long r = strtoul(colon + 1, &at, 10), g = strtoul(at, &at, 10),
                              b = strtoul(at, &at, 10);
                colours[i] = r << 16 | g << 8 | b;
            }
        for (int i = 0; i < 6; i++)
            if (strlen(valueKeys[i].key) == length && strncmp(line, valueKeys[i].key, length) == 0) {
                long value = strtol(colon + 1, NULL, 10);
                values[valueKeys[i].slot] = value;
                if (valueKeys[i].second >= 0) values[valueKeys[i].second] = value;
            }
    }
    /* One change of the colours, and one of each value. */
    colourSerial++;
    for (int i = 0; i < VALUES; i++) serials[i]++;

    char out[2048];
    int n = snprintf(out, sizeof out, "# pmdesk session: the live settings of one desktop\ncolours %lu\n",
                     colourSerial);
    for (int i = 0; i < COLOURS; i++)
        n += snprintf(out + n, sizeof out - (size_t)n, "SYSCLR %d 0x%06lX\n", i - 41, colours[i]);
    for (int i = 0; i < VALUES; i++)
        n += snprintf(out + n, sizeof out - (size_t)n, "SV %d %ld %lu\n", storeIndices[i], values[i],
                      serials[i]);
    snprintf(temp, sizeof temp, "%s/settings.tmp.%d", folder, (int)getpid());
    int fd = open(temp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 || write(fd, out, (size_t)n) != n || close(fd) != 0 || rename(temp, path) != 0) return 1;
    flock(lock, LOCK_UN);
    return 0;
}
