// WritePreferenceFile of a 255-preference list (format, new file, flush to
// disk, rename) against writing the same bytes to a new file, flushing it
// and renaming it over the old one with plain calls.
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cstdlib>

#include "file_desk.h"
#include "paired.h"
#include "preffile.h"
#include "sample_file.h"

namespace {

bool PlainReplace(const std::string& text) {
    int fd = open("varnek.ini.plain", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool written = write(fd, text.data(), text.size()) == (ssize_t)text.size() && fsync(fd) == 0;
    written &= close(fd) == 0;
    return written && rename("varnek.ini.plain", "varnek.ini") == 0;
}

}  // namespace

int main(int argc, char** argv) {
    int pairs = argc > 1 ? std::atoi(argv[1]) : 41;
    bench::FileDesk desk;
    desk.Hold(bench::FullFile());
    ReadPreferenceFile();
    if (preferenceList.count != 256) {
        std::printf("writer: FAILED: the file did not read as 255 preferences\n");
        return 2;
    }
    bench::PairedResult result = bench::RunPairs(
        pairs, [] { return WritePreferenceFile() != FALSE; }, [&] { return PlainReplace(desk.file); });
    bool met = bench::ReportRatio("writer, 255 preferences vs plain", result, "writer", "plain write", 0);
    if (!result.failed)
        bench::ReportFigure("writer, speed", bench::PerSecond(desk.Megabytes(), result.subjectWall), "MB/s",
                            "", 0);
    return met ? 0 : 2;
}
