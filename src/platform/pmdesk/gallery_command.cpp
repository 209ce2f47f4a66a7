// pmdesk gallery FILE -o FOLDER [--size WxH]: a picture of every scheme of
// the file and an index.html that shows them, in one process.  Every file
// is made under a temporary name first and renamed into place only when
// all are written, the page last, so a failure changes nothing in the
// folder and nothing there is ever half-written; files of other names in
// the folder are left alone.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "commands.h"
#include "common/echo.h"
#include "gallery_page.h"
#include "scheme_source.h"
#include "settings/atomic_file.h"

namespace pmdesk {
namespace {

int Bad(const std::string& line) {
    std::fprintf(stderr, "pmdesk: gallery: %s\n", line.c_str());
    return kBadUsage;
}

int Failed(const std::string& line) {
    std::fprintf(stderr, "pmdesk: gallery: %s\n", line.c_str());
    return kFailed;
}

std::string Parse(const std::vector<std::string>& args, PictureArgs* parsed) {
    const std::string wrong = ParsePictureArgs(args, false, parsed);
    if (!wrong.empty()) return wrong;
    if (parsed->words.size() != 1) return "takes one FILE of schemes";
    if (parsed->out.empty()) return "needs -o FOLDER, where the pictures and index.html go";
    return {};
}

// The folder, made when it is missing (not its parents); whether it was made.
bool UseFolder(const std::string& folder, bool* made, std::string* error) {
    *made = false;
    struct stat st;
    if (stat(folder.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return true;
        *error = "\"" + pm::Echo(folder) + "\" is not a folder";
        return false;
    }
    if (mkdir(folder.c_str(), 0777) == 0) {
        *made = true;
        return true;
    }
    *error = "cannot make the folder \"" + pm::Echo(folder) + "\": " + std::strerror(errno);
    return false;
}

// The pictures written under temporary names, renamed into place at the end.
class Staged {
public:
    explicit Staged(std::string folder) : folder_(std::move(folder)) {}
    ~Staged() {
        for (const auto& [temp, final] : files_) std::remove(temp.c_str());
    }
    std::string Path(const std::string& name) const { return folder_ + "/" + name; }
    std::string TempFor(const std::string& name) {
        const std::string temp = Path("." + name + ".tmp" + std::to_string(getpid()));
        files_.push_back({temp, Path(name)});
        return temp;
    }
    bool RenameAll(std::string* error) {
        for (const auto& [temp, final] : files_) {
            if (std::rename(temp.c_str(), final.c_str()) != 0) {
                *error = "cannot write \"" + pm::Echo(final) + "\": " + std::strerror(errno);
                return false;
            }
        }
        files_.clear();
        return true;
    }

private:
    std::string folder_;
    std::vector<std::pair<std::string, std::string>> files_;
};

// The last part of the file's path, for the page's title.
std::string BaseName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int Fill(const PictureArgs& args, const pm::schemes::SchemeFile& file) {
    const std::vector<std::string> pictures = PictureNames(file.schemes);
    const std::string page =
        IndexPage("Schemes of " + BaseName(args.words[0]), file.schemes, pictures, args.size);
    Staged staged(args.out);
    std::string error;
    // The page's file is made first: a folder that cannot be written is
    // found before any picture is drawn.
    pm::settings::StagedFile index;
    if (!index.Begin(staged.Path("index.html"), 0666, static_cast<off_t>(page.size()), &error))
        return Failed(error);
    PictureWriter writer(args.size);
    for (std::size_t i = 0; i < pictures.size(); ++i)
        if (!writer.Write(Drawable(file.schemes[i]), staged.TempFor(pictures[i]), &error))
            return Failed(error);
    if (!staged.RenameAll(&error) || !index.Commit(page, false, nullptr, &error)) return Failed(error);
    std::printf("%s\n", staged.Path("index.html").c_str());
    return std::fflush(stdout) == 0 ? kDone : kFailed;
}

}  // namespace

int Gallery(const std::vector<std::string>& args) {
    PictureArgs parsed;
    const std::string wrong = Parse(args, &parsed);
    if (!wrong.empty()) return Bad(wrong);
    const pm::schemes::SchemeFile file = ReadSchemes(parsed.words[0], FormatOfFile(parsed.words[0]));
    if (!file.error.empty()) {
        std::fprintf(stderr, "pmdesk: %s\n", file.error.c_str());
        return kBadUsage;
    }
    bool made = false;
    std::string error;
    if (!UseFolder(parsed.out, &made, &error)) return Failed(error);
    const int result = Fill(parsed, file);
    if (result != kDone && made) rmdir(parsed.out.c_str());
    return result;
}

}  // namespace pmdesk
