/*
 * Compiles the script's tokens into binary resources by recursive descent. Compile runs one
 * Statement after another; each reads its operands through the small helpers at the end, which
 * move the shared position pos_ forward, builds its bytes and hands them to Add. Nested blocks are
 * built in a buffer of their own, because their item count is written before them. Errors throw
 * and end the compilation; only a RESOURCE whose file does not exist is passed over with a
 * warning.
 */
#include "script.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "icon.h"

namespace rc {
namespace fs = std::filesystem;

namespace {
// These words are accepted and dropped; they leave no trace in the output.
const std::set<std::string> loadOptions = {"PRELOAD", "LOADONCALL", "MOVEABLE", "FIXED", "DISCARDABLE"};
// Each word must also exist as a constant with AF_ before it, which is how AccelTable looks up its
// value.
const std::set<std::string> accelOptions = {"CHAR", "VIRTUALKEY", "SCANCODE",   "SHIFT", "CONTROL",
                                            "ALT",  "LONEKEY",    "SYSCOMMAND", "HELP"};
}  // namespace

std::vector<Resource> ScriptCompiler::Compile() {
    while (pos_ < t_.size()) Statement();
    // Moves the list out of the member, so Compile is meant to be called once.
    return std::move(out_);
}

void ScriptCompiler::Statement() {
    const Token& word = Next();
    if (word.kind != Token::Kind::Ident)
        throw Error(word.where, "a statement is expected, not '" + word.text + "'");
    // Holds for the accelerator tables and dialogs that follow, until the next CODEPAGE; those
    // already compiled keep the earlier value.
    if (word.text == "CODEPAGE") codePage_ = Short();
    else if (word.text == "POINTER" || word.text == "ICON") Pointer();
    else if (word.text == "RESOURCE") RawResource();
    else if (word.text == "MENU") Menu();
    else if (word.text == "ACCELTABLE") AccelTable();
    else if (word.text == "DLGTEMPLATE") DialogTemplate();
    else throw Error(word.where, "unknown statement " + word.text);
}

void ScriptCompiler::Pointer() {
    Location where = Peek().where;
    std::uint16_t id = Short();
    SkipLoadOptions();
    std::string name = FileName();
    // With nullptr for the missing flag, an absent icon file is an error, unlike in RawResource.
    Add(1, id, CompileIcon(ReadFile(name, where, nullptr), name), where);
}

void ScriptCompiler::RawResource() {
    Location where = Peek().where;
    std::uint16_t type = Short();
    std::uint16_t id = Short();
    SkipLoadOptions();
    std::string name = FileName();
    bool missing = false;
    std::string bytes = ReadFile(name, where, &missing);
    if (missing) {
        warnings_ << where.file << ":" << where.line << ": warning: " << name << " is not there; resource "
                  << type << " " << id << " left out\n";
        // All operands are already consumed, so the next statement starts at the right token.
        return;
    }
    Add(type, id, std::vector<std::uint8_t>(bytes.begin(), bytes.end()), where);
}

void ScriptCompiler::Menu() {
    Location where = Peek().where;
    std::uint16_t id = Short();
    SkipLoadOptions();
    Bytes out;
    MenuItems(out);
    Add(3, id, out.Take(), where);
}

// A block of MENUITEM and SUBMENU lines: the item count, then the items.
void ScriptCompiler::MenuItems(Bytes& out) {
    BlockStart();
    Bytes items;
    std::uint32_t count = 0;
    while (!BlockEnd()) {
        const Token& word = Next();
        bool submenu = word.kind == Token::Kind::Ident && word.text == "SUBMENU";
        if (!submenu && !(word.kind == Token::Kind::Ident && word.text == "MENUITEM"))
            throw Error(word.where, "MENUITEM or SUBMENU expected, not '" + word.text + "'");
        ++count;
        if (!submenu && AtWord("SEPARATOR")) {
            Next();
            // A separator has no operands in the script, yet it gets the same four fields as other
            // items: style, attribute, the id 0xFFFF and a text of length 0.
            items.U16(static_cast<std::uint32_t>(Constant("MIS_SEPARATOR")));
            items.U16(static_cast<std::uint32_t>(Constant("MIA_DISABLED")));
            items.U16(0xFFFF);
            items.Text("");
            continue;
        }
        std::string text = Text();
        ExpectComma();
        std::uint16_t id = Short();
        // The style given in the script is added to these bits and cannot clear them. An attribute
        // can follow only when a style was given.
        std::int64_t style = Constant("MIS_TEXT") | (submenu ? Constant("MIS_SUBMENU") : 0);
        std::int64_t attribute = 0;
        if (OptionalComma()) style |= Number();
        if (OptionalComma()) attribute = Number();
        items.U16(static_cast<std::uint32_t>(style & 0xFFFF));
        items.U16(static_cast<std::uint32_t>(attribute & 0xFFFF));
        items.U16(id);
        items.Text(text);
        // The submenu's own count and items go directly behind its text, inside the parent's
        // items. The parent counts the whole submenu as one item.
        if (submenu) MenuItems(items);
    }
    out.U16(count);
    out.Raw(items.Take());
}

void ScriptCompiler::AccelTable() {
    Location where = Peek().where;
    std::uint16_t id = Short();
    SkipLoadOptions();
    BlockStart();
    Bytes entries;
    std::uint32_t count = 0;
    while (!BlockEnd()) {
        const Token& key = Peek();
        std::uint32_t flags = 0, code;
        if (key.kind == Token::Kind::String) {
            Next();
            if (key.text.size() != 1) throw Error(key.where, "a character key is one character");
            // Through unsigned char, a character above 127 keeps its byte value instead of turning
            // negative. The key "a" gives code 97.
            code = static_cast<unsigned char>(key.text[0]);
            flags = static_cast<std::uint32_t>(Constant("AF_CHAR"));
        } else {
            code = Short();
        }
        ExpectComma();
        std::uint16_t command = Short();
        while (OptionalComma()) {
            const Token& option = Next();
            // Checked against the list first, so a misspelt option is reported as such and not as
            // an undefined AF_ constant.
            if (option.kind != Token::Kind::Ident || !accelOptions.count(option.text))
                throw Error(option.where, "unknown accelerator option '" + option.text + "'");
            flags |= static_cast<std::uint32_t>(Constant("AF_" + option.text));
        }
        // A quoted key has AF_CHAR already. A numeric key says nothing about its kind, so an
        // option must.
        if (!(flags & (Constant("AF_CHAR") | Constant("AF_VIRTUALKEY") | Constant("AF_SCANCODE"))))
            throw Error(key.where, "say what the key is: a \"character\", VIRTUALKEY or SCANCODE");
        entries.U16(flags);
        entries.U16(code);
        entries.U16(command);
        ++count;
    }
    Bytes out;
    // 4 bytes of header and 6 for each key: a table of two keys takes 16 bytes.
    out.U16(count);
    out.U16(codePage_);
    out.Raw(entries.Take());
    Add(8, id, out.Take(), where);
}

void ScriptCompiler::DialogTemplate() {
    Location where = Peek().where;
    std::uint16_t id = Short();
    SkipLoadOptions();
    BlockStart();
    ExpectWord("DIALOG");
    Bytes out;
    std::size_t at = 0;
    // The frame class comes from the included headers, so its name is evaluated as if the script
    // had written it. The Defined check comes first to give a message that tells what to include.
    std::vector<Token> name{Token{Token::Kind::Ident, "WC_FRAME", 0, where}};
    if (!symbols_.Defined("WC_FRAME")) throw Error(where, "WC_FRAME is not defined: #include <pm.h>");
    Value frameClass = symbols_.Evaluate(name, at);
    if (!frameClass.isString) throw Error(where, "WC_FRAME must name a class");
    // Reads the dialog and its inner block. The BlockEnd after it takes the END of the DLGTEMPLATE
    // itself, so a second DIALOG is refused there.
    Window(out, frameClass.text, true);
    if (!BlockEnd()) throw Error(Peek().where, "one DIALOG per DLGTEMPLATE");
    Add(4, id, out.Take(), where);
}

// DIALOG text, id, x, y, cx, cy [, style [, frame flags]] then its CONTROL
// lines; CONTROL text, id, x, y, cx, cy, class, style.
void ScriptCompiler::Window(Bytes& out, const std::string& frameClass, bool dialog) {
    std::string text = Text();
    // In order: id, x, y, cx, cy. Negative positions are allowed and kept in two's complement, -10
    // as 0xFFF6.
    std::uint16_t box[5];
    for (auto& v : box) {
        ExpectComma();
        v = Short();
    }
    std::string className = frameClass;
    std::int64_t style = 0, createFlags = 0;
    if (dialog) {
        if (OptionalComma()) style = Number();
        if (OptionalComma()) createFlags = Number();
    } else {
        ExpectComma();
        const Location& where = Peek().where;
        // The class may be a quoted name or a constant that stands for one; a number is refused.
        Value cls = symbols_.Evaluate(t_, pos_);
        if (!cls.isString) throw Error(where, "a window class name is expected");
        className = cls.text;
        ExpectComma();
        style = Number();
    }
    out.Text(className);
    out.Text(text);
    out.U32(static_cast<std::uint32_t>(style));
    for (auto v : box) out.U16(v);
    out.U32(static_cast<std::uint32_t>(createFlags));
    out.U16(codePage_);
    if (!dialog) {
        // A control has no block of its own, so its child count is 0 and the recursion goes one
        // level deep.
        out.U16(0);
        return;
    }
    Bytes children;
    std::uint32_t count = 0;
    BlockStart();
    while (!BlockEnd()) {
        ExpectWord("CONTROL");
        // The class passed here is replaced by the one the CONTROL line names.
        Window(children, frameClass, false);
        ++count;
    }
    out.U16(count);
    out.Raw(children.Take());
}

void ScriptCompiler::Add(std::uint32_t type, std::uint32_t id, std::vector<std::uint8_t> bytes,
                         const Location& where) {
    // The pair of type and id must be unique across all statements, so a RESOURCE of type 3 also
    // clashes with a MENU of the same id.
    for (auto& r : out_)
        if (r.type == type && r.id == id)
            throw Error(where,
                        "resource " + std::to_string(type) + " " + std::to_string(id) + " given twice");
    out_.push_back(
        Resource{static_cast<std::uint16_t>(type), static_cast<std::uint16_t>(id), std::move(bytes)});
}

std::string ScriptCompiler::ReadFile(const std::string& name, const Location& where, bool* missing) {
    // Until a folder turns out to hold the name, the path points into the first one, which the
    // error message then shows. fileDirs_ must not be empty.
    fs::path path = fs::path(fileDirs_.front()) / name;
    for (const std::string& dir : fileDirs_) {
        if (fs::exists(fs::path(dir) / name)) {
            path = fs::path(dir) / name;
            break;
        }
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // Only a file that does not exist counts as missing. One that is there but cannot be
        // opened is still an error.
        if (missing && !fs::exists(path)) {
            *missing = true;
            return "";
        }
        throw Error(where, "cannot read " + path.string());
    }
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

const Token& ScriptCompiler::Peek() const {
    // The end of the script has no token to point at, so the error gives the place of the last
    // one.
    if (pos_ >= t_.size())
        throw Error(t_.empty() ? Location{} : t_.back().where, "unexpected end of the script");
    return t_[pos_];
}

const Token& ScriptCompiler::Next() {
    const Token& t = Peek();
    ++pos_;
    return t;
}

bool ScriptCompiler::AtWord(const char* word) const {
    // False at the end of the script instead of an error, so optional parts can be tested there.
    return pos_ < t_.size() && t_[pos_].kind == Token::Kind::Ident && t_[pos_].text == word;
}

bool ScriptCompiler::AtPunct(const char* p) const {
    return pos_ < t_.size() && t_[pos_].kind == Token::Kind::Punct && t_[pos_].text == p;
}

void ScriptCompiler::ExpectWord(const char* word) {
    if (!AtWord(word)) throw Error(Peek().where, std::string(word) + " expected, not '" + Peek().text + "'");
    ++pos_;
}

void ScriptCompiler::ExpectComma() {
    if (!OptionalComma()) throw Error(Peek().where, "',' expected, not '" + Peek().text + "'");
}

bool ScriptCompiler::OptionalComma() {
    if (!AtPunct(",")) return false;
    ++pos_;
    return true;
}

void ScriptCompiler::BlockStart() {
    // Either form opens a block and BlockEnd takes either one, so BEGIN may be closed by }.
    if (AtWord("BEGIN") || AtPunct("{")) {
        ++pos_;
        return;
    }
    throw Error(Peek().where, "BEGIN expected, not '" + Peek().text + "'");
}

bool ScriptCompiler::BlockEnd() {
    // Consumes nothing when it returns false, which suits it as a loop condition. In a block that
    // is never closed, the loop body then asks for a token and Peek throws, so the loop ends.
    if (!(AtWord("END") || AtPunct("}"))) return false;
    ++pos_;
    return true;
}

void ScriptCompiler::SkipLoadOptions() {
    while (pos_ < t_.size() && t_[pos_].kind == Token::Kind::Ident && loadOptions.count(t_[pos_].text))
        ++pos_;
}

std::int64_t ScriptCompiler::Number() {
    const Location& where = Peek().where;
    Value v = symbols_.Evaluate(t_, pos_);
    if (v.isString) throw Error(where, "a number is expected, not \"" + v.text + "\"");
    // Spans signed and unsigned 32 bits together, so -1 and 0xFFFFFFFF both pass and give the same
    // 32 bits once written.
    if (v.number < -0x80000000LL || v.number > 0xFFFFFFFFLL) throw Error(where, "value out of range");
    return v.number;
}

std::uint16_t ScriptCompiler::Short() {
    const Location& where = Peek().where;
    std::int64_t v = Number();
    // The same for 16 bits: -1 becomes 0xFFFF, and 65536 is refused.
    if (v < -32768 || v > 65535) throw Error(where, "value " + std::to_string(v) + " does not fit 16 bits");
    return static_cast<std::uint16_t>(v);
}

std::string ScriptCompiler::Text() {
    Value v = symbols_.Evaluate(t_, pos_);
    // A number in place of a text becomes # and its decimal digits, so 5 gives "#5".
    return v.isString ? v.text : "#" + std::to_string(v.number);
}

std::string ScriptCompiler::FileName() {
    const Token& t = Next();
    if (t.kind != Token::Kind::String || t.text.empty()) throw Error(t.where, "a \"file name\" is expected");
    return t.text;
}

std::int64_t ScriptCompiler::Constant(const std::string& name) const {
    // Evaluates a token list of its own, so pos_ does not move and a constant can be looked up in
    // the middle of a statement.
    std::vector<Token> one{Token{Token::Kind::Ident, name, 0, Location{"<rc>", 0}}};
    std::size_t at = 0;
    if (!symbols_.Defined(name))
        throw Error(pos_ < t_.size() ? t_[pos_].where : t_.back().where,
                    name + " is not defined: #include <pm.h>");
    return symbols_.Evaluate(one, at).number;
}

}  // namespace rc
