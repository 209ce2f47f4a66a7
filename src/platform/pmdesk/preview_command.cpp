// pmdesk preview [NAME | --file FILE [SCHEME]] [--size WxH] -o OUT.png: a
// picture of a preference of the file Varnek would use, of a scheme of any
// file the desktop reads, or of the live settings, drawn by the desktop's
// preview renderer.  Nothing is changed; the session is read only for the
// live settings.
#include <cstdio>

#include "commands.h"
#include "common/echo.h"
#include "picture.h"
#include "scheme_source.h"
#include "text/name_argument.h"

namespace pmdesk {
namespace {

int Bad(const std::string& line) {
    std::fprintf(stderr, "pmdesk: preview: %s\n", line.c_str());
    return kBadUsage;
}

// Empty when the arguments are good, else the line that says why not.
std::string Parse(const std::vector<std::string>& args, PictureArgs* parsed) {
    const std::string wrong = ParsePictureArgs(args, true, parsed);
    if (!wrong.empty()) return wrong;
    if (parsed->words.size() > 1)
        return "takes one " + std::string(parsed->file ? "SCHEME" : "NAME") + ", not also \"" +
               pm::Echo(parsed->words[1]) + "\"";
    if (parsed->out.empty()) return "needs -o OUT.png, the picture to write";
    return {};
}

// The scheme the arguments ask for, or an exit code with its message told.
struct Chosen {
    pm::preview::Scheme scheme;
    int failed = kDone;
};

// The schemes of `path`, or nothing with the reader's message told.
std::optional<pm::schemes::SchemeFile> Read(const std::string& path, pm::schemes::Format format) {
    pm::schemes::SchemeFile file = ReadSchemes(path, format);
    if (file.error.empty()) return file;
    std::fprintf(stderr, "pmdesk: %s\n", file.error.c_str());
    return std::nullopt;
}

// --file FILE [SCHEME]: chosen as pmdesk import chooses.
Chosen FromFile(const std::string& path, const std::vector<std::string>& words) {
    const std::optional<pm::schemes::SchemeFile> file = Read(path, FormatOfFile(path));
    if (!file) return {{}, kBadUsage};
    // A name typed in the locale; one code page 850 cannot hold is in no file.
    std::optional<std::string> name;
    if (!words.empty() && !(name = pm::text::NameArgument(words[0]))) return {{}, kBadUsage};
    std::string why;
    const pm::schemes::Scheme* found = pm::schemes::ChooseScheme(*file, path, name, &why);
    if (!found) return {{}, Bad(why)};
    return {Drawable(*found), kDone};
}

// NAME: a preference of the varnek.ini Varnek would use.
Chosen FromPreferenceFile(const std::string& name) {
    const std::optional<std::string> cp850 = pm::text::NameArgument(name);
    if (!cp850) return {{}, kBadUsage};
    const std::optional<std::string> path = PreferenceFilePath();
    if (!path)
        return {{},
                Bad("\"" + pm::Echo(name) +
                    "\" is not in any preference file: there is no varnek.ini in the current "
                    "folder or along DPATH")};
    const std::optional<pm::schemes::SchemeFile> file = Read(*path, pm::schemes::Format::Varnek);
    if (!file) return {{}, kBadUsage};
    const pm::schemes::Scheme* found = pm::schemes::FindScheme(*file, *cp850);
    if (!found) return {{}, Bad("\"" + pm::Echo(name) + "\" is not in " + pm::Echo(*path))};
    return {Drawable(*found), kDone};
}

Chosen Choose(const PictureArgs& args) {
    if (args.file) return FromFile(*args.file, args.words);
    if (args.words.empty()) return {LiveScheme(), kDone};
    return FromPreferenceFile(args.words[0]);
}

}  // namespace

int Preview(const std::vector<std::string>& args) {
    PictureArgs parsed;
    const std::string wrong = Parse(args, &parsed);
    if (!wrong.empty()) return Bad(wrong);
    const Chosen chosen = Choose(parsed);
    if (chosen.failed != kDone) return chosen.failed;
    std::string error;
    if (!PictureWriter(parsed.size).Write(chosen.scheme, parsed.out, &error)) {
        std::fprintf(stderr, "pmdesk: %s\n", error.c_str());
        return kFailed;
    }
    return kDone;
}

}  // namespace pmdesk
