// The statements of a resource script, compiled into the byte layouts the
// stand-in reads: CODEPAGE, POINTER, MENU, ACCELTABLE, DLGTEMPLATE/DIALOG
// with CONTROL lines, and RESOURCE for raw files.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "resource.h"
#include "symbols.h"
#include "token.h"

namespace rc {

class ScriptCompiler {
public:
    // Files named by the script are found relative to `baseDir`, else in
    // each of `moreDirs` (where the build puts the files it makes, such as a
    // help text that names the version); warnings (a RESOURCE file that is
    // nowhere yet) go to `warnings`.
    ScriptCompiler(std::vector<Token> tokens, const Symbols& symbols, std::string baseDir,
                   std::ostream& warnings, std::vector<std::string> moreDirs = {})
        : t_(std::move(tokens)), symbols_(symbols), warnings_(warnings) {
        fileDirs_.push_back(std::move(baseDir));
        fileDirs_.insert(fileDirs_.end(), moreDirs.begin(), moreDirs.end());
    }

    std::vector<Resource> Compile();

private:
    void Statement();
    void Pointer();
    void RawResource();
    void Menu();
    void MenuItems(Bytes& out);
    void AccelTable();
    void DialogTemplate();
    void Window(Bytes& out, const std::string& className, bool dialog);

    void Add(std::uint32_t type, std::uint32_t id, std::vector<std::uint8_t> bytes, const Location& where);
    std::string ReadFile(const std::string& name, const Location& where, bool* missing);

    const Token& Peek() const;
    const Token& Next();
    bool AtWord(const char* word) const;
    bool AtPunct(const char* p) const;
    void ExpectWord(const char* word);
    void ExpectComma();
    bool OptionalComma();
    void BlockStart();
    bool BlockEnd();
    void SkipLoadOptions();
    std::int64_t Number();
    std::uint16_t Short();  // a 16-bit value, signed or not
    std::string Text();     // a string, or "#n" for a resource number
    std::string FileName();
    std::int64_t Constant(const std::string& name) const;

    std::vector<Token> t_;
    std::size_t pos_ = 0;
    const Symbols& symbols_;
    std::vector<std::string> fileDirs_;
    std::ostream& warnings_;
    std::uint16_t codePage_ = 850;
    std::vector<Resource> out_;
};

}  // namespace rc
