// ReadPreferenceFile over three kinds of file, each against a plain pass
// over the same bytes (read in the reader's chunk size, every line end found
// with memchr): dense key lines, comment lines, and 255 preferences.  The
// figure is the ratio of the two, pair by pair.  A speed target in MB/s
// becomes a ratio target through the plain pass of the same run: reading at
// 500 MB/s where the plain pass goes at 2500 is 5x its time.  The speeds
// themselves follow as a note.
#include <fcntl.h>
#include <string.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "file_desk.h"
#include "linesource.h"
#include "paired.h"
#include "preffile.h"
#include "sample_file.h"

namespace {

const size_t kDenseSize = 4u << 20;

// One section, then nothing but the key lines of the full file, over and over.
std::string DenseKeyLines() {
    std::string keys;
    std::string full = bench::FullFile();
    for (size_t at = 0, end; at < full.size(); at = end + 1) {
        end = full.find('\n', at);
        if (end == std::string::npos) end = full.size() - 1;
        if (full[at] != '[' && full[at] != '\r') keys.append(full, at, end + 1 - at);
    }
    std::string text = "[Dense]\r\n";
    while (text.size() < kDenseSize) text += keys;
    return text;
}

// Lines with no colon, which the reader passes over.
std::string CommentLines() {
    std::string text = "[Comments]\r\n";
    while (text.size() < kDenseSize)
        text += "; the colours of the evening desk, kept for the long winter nights\r\n";
    return text;
}

bool PlainPass() {
    int fd = open("varnek.ini", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    static unsigned char chunk[SOURCE_CHUNK];
    size_t lines = 0;
    ssize_t got;
    while ((got = read(fd, chunk, sizeof chunk)) > 0) {
        const unsigned char* at = chunk;
        const unsigned char* end = chunk + got;
        while ((at = static_cast<const unsigned char*>(memchr(at, '\n', (size_t)(end - at))))) {
            ++lines;
            ++at;
        }
    }
    close(fd);
    bench::Keep(static_cast<long long>(lines));
    return got == 0;
}

bool Measure(bench::FileDesk& desk, const char* kind, int pairs, SHORT expectedCount, double targetMBps) {
    auto read = [&] {
        ReadPreferenceFile();
        return preferenceList.count == expectedCount;
    };
    bench::PairedResult result = bench::RunPairs(pairs, read, PlainPass);
    std::string figure = std::string("reader, ") + kind;
    // Over processor time: the reader waits for nothing but the page cache.
    const double plainMBps = desk.Megabytes() / result.baselineCpu.median;
    const double targetRatio = targetMBps > 0 ? plainMBps / targetMBps : 0;
    bool met =
        bench::ReportRatio((figure + " vs plain pass").c_str(), result, "reader", "plain pass", targetRatio);
    if (result.failed) return false;
    if (targetMBps > 0)
        std::printf("    target: %.0f MB/s, where the plain pass reads %.0f MB/s\n", targetMBps, plainMBps);
    bench::ReportFigure((figure + ", speed (note)").c_str(),
                        bench::PerSecond(desk.Megabytes(), result.subjectCpu), "MB/s", "", 0);
    return met;
}

}  // namespace

int main(int argc, char** argv) {
    int pairs = argc > 1 ? std::atoi(argv[1]) : 41;
    bench::FileDesk desk;
    bool met = true;
    desk.Hold(DenseKeyLines());
    met &= Measure(desk, "dense key lines", pairs, 2, 500);
    desk.Hold(CommentLines());
    met &= Measure(desk, "comment lines", pairs, 2, 1000);
    desk.Hold(bench::FullFile());
    met &= Measure(desk, "255 preferences", pairs, 256, 0);
    return met ? 0 : 1;
}
