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
#include "text/charset.h"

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
        return "takes one " + std::string(parsed->file ? "SCHEME" : "NAME") + ", not also \"" + pm::Echo(parsed->words[1]) +
               "\"";
    if (parsed->out.empty()) return "needs -o OUT.png, the picture to write";
    return {};
}

std::string NamesOf(const pm::schemes::SchemeFile& file) {
    std::string names;
    for (const pm::schemes::Scheme& s : file.schemes)
        names += (names.empty() ? "" : ", ") + pm::text::ToLocale(s.name).text;
    return names;
}

// The scheme the arguments ask for, or an exit code with its message told.
struct Chosen {
    pm::preview::Scheme scheme;
    int failed = kDone;
};

Chosen FromFile(const std::string& path, const std::vector<std::string>& names,
               pm::schemes::Format format = pm::schemes::Format::Guess) {
    const pm::schemes::SchemeFile file = ReadSchemes(path, format);
    if (!file.error.empty()) {
        std::fprintf(stderr, "pmdesk: %s\n", file.error.c_str());
        return {{}, kBadUsage};
    }
    if (names.empty() && file.schemes.size() > 1)
        return {{}, Bad(pm::Echo(path) + " holds " + std::to_string(file.schemes.size()) + " schemes; name one of them: " +
                        NamesOf(file))};
    const pm::schemes::Scheme* found = names.empty() ? &file.schemes.front() : FindNamed(file, names[0]);
    if (!found) return {{}, Bad("\"" + pm::Echo(names[0]) + "\" is not in " + pm::Echo(path))};
    return {Drawable(*found), kDone};
}

Chosen Choose(const PictureArgs& args) {
    if (args.file) return FromFile(*args.file, args.words);
    if (args.words.empty()) return {LiveScheme(), kDone};
    const std::optional<std::string> path = PreferenceFilePath();
    if (!path)
        return {{}, Bad("\"" + pm::Echo(args.words[0]) +
                        "\" is not in any preference file: there is no varnek.ini in the current "
                        "folder or along DPATH")};
    return FromFile(*path, args.words, pm::schemes::Format::Varnek);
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
