/*
 * Turns a script and the headers it includes into one token list and a table of constants. Read
 * strips comments, joins continued lines and hands each directive to Directive, which calls Read
 * again for an include. Tokens come only from the script itself, while #defines at every depth go
 * into the shared symbols_. As main compiles only after Script has returned, a statement can stand
 * above the #define it uses.
 */
#include "preprocess.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace rc {
namespace fs = std::filesystem;
namespace {

std::string Slurp(const std::string& path, const Location& from) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Error(from, "cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Blanks out comments, keeping line ends so that line numbers stay right.
std::string StripComments(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    bool inString = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (inString) {
            out += c;
            // An escaped quote is copied together with its backslash and does not end the string.
            // A line end does, so a missing quote spoils only its own line.
            if (c == '\\' && i + 1 < s.size()) out += s[++i];
            else if (c == '"' || c == '\n') inString = false;
        } else if (c == '"') {
            inString = true;
            out += c;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            while (i < s.size() && s[i] != '\n') ++i;
            // The loop stopped on the line end, which the outer ++i will step over, so it is
            // written here.
            if (i < s.size()) out += '\n';
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            for (i += 2; i < s.size() && !(s[i] == '*' && i + 1 < s.size() && s[i + 1] == '/'); ++i)
                if (s[i] == '\n') out += '\n';
            // Steps from the '*' to the '/', and the outer ++i then passes that. A comment that is
            // never closed swallows the rest of the text.
            ++i;
            // The space keeps words apart that only a comment separated.
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

std::string Trim(const std::string& s) {
    std::size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

}  // namespace

std::vector<Token> Preprocessor::Script(const std::string& path) {
    std::vector<Token> tokens;
    Read(path, true, tokens, 0);
    return tokens;
}

void Preprocessor::Read(const std::string& path, bool statements, std::vector<Token>& out, int depth) {
    // Include guards have no effect here, so headers that include each other in a circle end in
    // this error.
    if (depth > 16) throw Error({path, 0}, "includes nested too deeply");
    std::istringstream text(StripComments(Slurp(path, {path, 0})));
    std::string dir = fs::path(path).parent_path().string();
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        // Taken before lines are joined, so errors name the first line of a continued one.
        Location where{path, number};
        while (!line.empty() && line.back() == '\\') {  // continued on the next line
            std::string more;
            line.pop_back();
            if (!std::getline(text, more)) break;
            line += more;
            ++number;
        }
        std::string body = Trim(line);
        if (!body.empty() && body[0] == '#') {
            Directive(Trim(body.substr(1)), where, dir, depth);
        } else if (statements) {
            for (auto& t : Tokenize(body, where)) out.push_back(std::move(t));
        }
    }
}

void Preprocessor::Directive(const std::string& text, const Location& where, const std::string& dir,
                             int depth) {
    std::size_t nameEnd = 0;
    while (nameEnd < text.size() && std::isalpha(static_cast<unsigned char>(text[nameEnd]))) ++nameEnd;
    std::string name = text.substr(0, nameEnd), rest = Trim(text.substr(nameEnd));
    if (name == "include") {
        if (rest.size() < 2 ||
            !((rest[0] == '"' && rest.back() == '"') || (rest[0] == '<' && rest.back() == '>')))
            throw Error(where, "#include needs \"file\" or <file>");
        bool quoted = rest[0] == '"';
        std::string found = FindInclude(rest.substr(1, rest.size() - 2), quoted, dir);
        // A header's system includes (<stdint.h>) hold nothing a script uses.
        if (found.empty() && !quoted && depth > 0) return;
        if (found.empty()) throw Error(where, "cannot find include file " + rest);
        std::vector<Token> none;
        // The header's own folder becomes the first place for the quoted includes inside it.
        Read(found, false, none, depth + 1);
    } else if (name == "define") {
        std::size_t end = 0;
        while (end < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[end])) || rest[end] == '_'))
            ++end;
        if (end == 0) throw Error(where, "#define needs a name");
        // Only a bracket directly after the name counts: F(x) is passed over, but F (1) defines F.
        if (end < rest.size() && rest[end] == '(') return;  // a macro with arguments is no constant
        symbols_.Define(rest.substr(0, end), Tokenize(rest.substr(end), where));
    }
    // Conditionals and the rest only serve C compilers: the headers keep
    // every constant outside them.
}

// The first match wins: for a quoted name the including file's folder, then the include folders in
// the order given.
std::string Preprocessor::FindInclude(const std::string& name, bool quoted, const std::string& dir) const {
    std::vector<std::string> places;
    if (quoted) places.push_back(dir);
    places.insert(places.end(), includeDirs_.begin(), includeDirs_.end());
    for (auto& place : places) {
        fs::path candidate = fs::path(place) / name;
        if (fs::is_regular_file(candidate)) return candidate.string();
    }
    return "";
}

}  // namespace rc
