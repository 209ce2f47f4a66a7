// Any bytes as a journal left in the state folder, and any bytes as the
// preference file beside it: reading and weighing never crash, and a
// journal taken as whole always knows its own texts again: the file
// holding its new text is a finished save, its old text an untouched one.
// The input is the journal, then the file after the first "\n--file--\n"
// (none: an empty file).
#define _GNU_SOURCE 1
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "journal_format.h"

namespace {

constexpr char kTarget[] = "/home/user/.config/varnek/varnek.ini";

int FileOf(std::string_view bytes) {
    const int fd = memfd_create("fuzz", MFD_CLOEXEC);
    if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
    return fd;
}

std::string Part(int fd, off_t at, uint64_t size) {
    std::string bytes(size, '\0');
    if (size && pread(fd, bytes.data(), size, at) != static_cast<ssize_t>(size)) std::abort();
    return bytes;
}

FileState Weigh(int journal, const JournalHeader& header, std::string_view file) {
    const int fd = FileOf(file);
    const FileState state = WeighFile(journal, &header, fd);
    close(fd);
    return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t mark = input.find("\n--file--\n");
    const std::string_view journalBytes = input.substr(0, mark);
    const std::string_view fileBytes = mark == std::string_view::npos ? "" : input.substr(mark + 10);
    const int journal = FileOf(journalBytes);
    JournalHeader header;
    if (ReadJournal(journal, kTarget, &header) == JOURNAL_WHOLE) {
        const std::string old = Part(journal, OldBytesAt(&header), header.oldSize);
        const std::string text = Part(journal, NewTextAt(&header), header.newSize);
        Weigh(journal, header, fileBytes);
        if (Weigh(journal, header, text) != FILE_NEW) std::abort();
        const FileState untouched = Weigh(journal, header, old);
        if (untouched != FILE_OLD && !(untouched == FILE_NEW && old == text)) std::abort();
        // Longer than either text: a change after the crash, never a torn write.
        const std::string longer = (old.size() > text.size() ? old : text) + "x";
        if (Weigh(journal, header, longer) != FILE_CHANGED) std::abort();
    }
    close(journal);
    return 0;
}
