// The resource compiler on small scripts: expressions, headers, icons,
// missing files and the errors a script author sees.
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "preprocess.h"
#include "script.h"
#include "support/case_name.h"
#include "support/desk.h"
#include "support/resource_reader.h"

namespace {
namespace fs = std::filesystem;

// Compiles small scripts with the real preprocessor and script compiler, then checks the
// resources, warnings or error text that come out. Each test writes its files into a folder of its
// own; Compile puts the script there as test.rc, preprocesses it and hands the tokens to the
// compiler, whose warnings gather in one stream. Tests compare the resulting bytes directly or
// decode them with the reader for menus and windows, while ErrorOf turns a thrown rc::Error into
// text. Two tables of cases run over the same fixture, one for constant expressions and one for
// errors.
class Rc : public testing::Test {
protected:
    void SetUp() override { dir_ = support::TheDesk().NewFolder("rc"); }
    void TearDown() override { fs::remove_all(dir_); }

    // Text goes out in binary mode, so line ends and zero bytes reach the file exactly as given.
    void Write(const std::string& name, const std::string& text) {
        // A name may hold a folder, such as "help/1.txt", which has to exist before the stream can
        // create the file in it.
        fs::create_directories((fs::path(dir_) / name).parent_path());
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before a compiler opens it.
        std::ofstream(fs::path(dir_) / name, std::ios::binary) << text;
    }

    // Compiles `script` with the project's PM headers on the include path;
    // files it names are looked for beside it, then in `moreDirs`.
    std::vector<rc::Resource> Compile(const std::string& script,
                                      const std::vector<std::string>& moreDirs = {}) {
        // The name matters: the expected warnings and errors begin with "test.rc:" and a line
        // number counted in this text.
        Write("test.rc", script);
        rc::Symbols symbols;
        // One symbol table serves both stages, and the preprocessor runs first because its tokens
        // are the compiler's input.
        rc::Preprocessor pre({std::string(VARNEK_SOURCE_DIR) + "/src/platform/include"}, symbols);
        auto tokens = pre.Script(dir_ + "/test.rc");
        rc::ScriptCompiler compiler(std::move(tokens), symbols, dir_, warnings_, moreDirs);
        return compiler.Compile();
    }

    // Gives the message of the rc::Error that Compile throws. Other exceptions pass through and
    // fail the test by themselves.
    std::string ErrorOf(const std::string& script) {
        try {
            Compile(script);
        } catch (const rc::Error& e) {
            return e.what();
        }
        // Contains none of the messages in the error table, so a script that wrongly compiles
        // fails its case and shows this text.
        return "no error";
    }

    std::string dir_;
    // Filled by reference during Compile. googletest builds a new fixture for each test, so it
    // starts empty every time, but two Compile calls in one test would add to the same text.
    std::ostringstream warnings_;
};

struct ExprCase {
    // Also becomes the test's name through CaseName, so it must stay distinct within the table:
    // googletest refuses duplicate names.
    const char* what;
    // Whole #define lines, placed between the include of pm.h and the menu; several are joined
    // with \n.
    const char* defines;
    const char* expression;
    std::int64_t value;
};

// Shown in test listings in place of the raw bytes.
void PrintTo(const ExprCase& c, std::ostream* os) { *os << c.what; }

// Adds GetParam to the Rc fixture, so table cases can use Compile and Write like the plain tests.
class RcExpression : public Rc, public testing::WithParamInterface<ExprCase> {};

// The expression is put in the last field of a single menu item, and its value is read back from
// the attribute in the compiled menu.
TEST_P(RcExpression, EvaluatesToTheConstant) {
    auto r = Compile("#include <pm.h>\n" + std::string(GetParam().defines) +
                     "\nMENU 1 BEGIN MENUITEM \"x\", 1, 0, " + GetParam().expression + " END\n");
    // An ASSERT and not an EXPECT, since r[0] is read next and must exist.
    ASSERT_EQ(r.size(), 1u);
    apptest::Reader reader(r[0].bytes.data(), r[0].bytes.size());
    auto items = apptest::ReadMenu(reader);
    ASSERT_EQ(items.size(), 1u);
    // Only the low 16 bits are compared, as the attribute holds no more: ~0xFFFE has 0x0001 there,
    // so the case expects 1.
    EXPECT_EQ(items[0].attribute, static_cast<std::uint16_t>(GetParam().value));
}

// The define cases go through replacement first: B becomes (A + 1), then 3 + 1, which is 4. In the
// continued line, the backslash joins "1 +" and "2" into one define worth 3.
INSTANTIATE_TEST_SUITE_P(
    Table, RcExpression,
    testing::Values(ExprCase{"hex", "", "0x4000", 0x4000},
                    ExprCase{"sum and difference", "", "12 + 3 - 5", 10},
                    ExprCase{"or", "", "1 | 2 | 0x40", 0x43},
                    ExprCase{"long suffix in parentheses", "#define A (0x10L)", "A | 1", 0x11},
                    ExprCase{"cast", "#define A ((USHORT)7)", "A", 7},
                    ExprCase{"define of a define", "#define A 3\n#define B (A + 1)", "B", 4},
                    ExprCase{"negation", "", "-(-5)", 5}, ExprCase{"complement", "", "~0xFFFE", 1},
                    ExprCase{"header names", "", "MIA_DISABLED | MIA_CHECKED", 0x6000},
                    ExprCase{"macro and comment", "#define L(x) x\n#define V 9 /* note */", "V", 9},
                    ExprCase{"continued line", "#define LONG_ONE 1 + \\\n  2", "LONG_ONE", 3}),
    [](const testing::TestParamInfo<ExprCase>& info) { return apptest::CaseName(info.param.what); });

// The header mixes a guard, a system include, a typedef and a trailing comment with one useful
// define. Exactly one resource, a menu with id 300, shows that the rest neither stops the compiler
// nor adds output; an empty menu is two zero bytes.
TEST_F(Rc, HeadersGiveOnlyTheirDefines) {
    Write("ids.h",
          "#ifndef IDS_H\n#define IDS_H\n#include <stdint.h>\n#ifdef __cplusplus\nextern \"C\" {\n#endif\n"
          "typedef int WHATEVER;\n#define IDM_X 300 // trailing\n#endif\n");
    auto r = Compile("#include \"ids.h\"\nMENU IDM_X BEGIN END\n");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].type, 3);
    EXPECT_EQ(r[0].id, 300);
    EXPECT_EQ(r[0].bytes, (std::vector<std::uint8_t>{0, 0}));
}

TEST_F(Rc, IconPixelsSetTheMasks) {
    // transparent, black, white, inverted: AND 1 0 0 1, XOR 0 0 1 1.
    Write("i.txt", ".#o!....\n........\n");
    // The picture is 8 by 2, which the first four bytes give, low byte first. Row one continues
    // with transparent pixels, so its AND bits are 10011111 (0x9F) and its XOR bits 00110000
    // (0x30); the blank second row gives 0xFF and 0x00. Both AND rows come before the XOR rows.
    auto r = Compile("POINTER 5 \"i.txt\"\n");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].type, 1);
    EXPECT_EQ(r[0].bytes, (std::vector<std::uint8_t>{8, 0, 2, 0, 4, 0, 1, 0, 0x9F, 0xFF, 0x30, 0x00}));
}

TEST_F(Rc, RawResourceIsCopiedByteForByte) {
    // The length is spelled out because the text holds a zero byte, at which the constructor
    // without a length would stop after "a".
    std::string bytes("a\0b\xFF\r\n", 6);
    Write("help/1.txt", bytes);
    auto r = Compile("RESOURCE 1024 257 \"help/1.txt\"\n");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].type, 1024);
    EXPECT_EQ(std::string(r[0].bytes.begin(), r[0].bytes.end()), bytes);
    EXPECT_EQ(warnings_.str(), "");
}

TEST_F(Rc, MissingRawResourceIsLeftOutWithAWarning) {
    Write("help/1.txt", "one");
    auto r = Compile("RESOURCE 1024 1 \"help/1.txt\"\nRESOURCE 1024 2 \"help/2.txt\"\n");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].id, 1);
    // The line is that of the statement naming the file, here the second, and the first resource
    // is still compiled.
    EXPECT_NE(warnings_.str().find("test.rc:2: warning: help/2.txt is not there"), std::string::npos)
        << warnings_.str();
}

TEST_F(Rc, DialogControlTextMayNameAResource) {
    auto r = Compile(
        "#include <pm.h>\nDLGTEMPLATE 9 BEGIN DIALOG \"T\", 9, 1, 2, 3, 4, WS_VISIBLE, FCF_TITLEBAR\n"
        "BEGIN CONTROL 7, -1, 5, 6, 7, 8, WC_STATIC, SS_ICON END END\n");
    ASSERT_EQ(r.size(), 1u);
    apptest::Reader reader(r[0].bytes.data(), r[0].bytes.size());
    auto w = apptest::ReadWindow(reader);
    EXPECT_EQ(w.text, "T");
    EXPECT_EQ(w.style, 0x80000000u);
    EXPECT_EQ(w.createFlags, 1u);
    ASSERT_EQ(w.children.size(), 1u);
    // A number where the text would stand is kept as "#" and its digits, the same form the class
    // name takes below.
    EXPECT_EQ(w.children[0].text, "#7");
    EXPECT_EQ(w.children[0].className, "#5");
    EXPECT_EQ(w.children[0].id, -1);
}

// A text made of strings and names of strings side by side, as the About
// box's "Varnek " VARNEK_VERSION.
TEST_F(Rc, StringsSideBySideAreOneText) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"\"Varnek \" V", "Varnek 1.00"}, {"\"a\" \"b\" \"c\"", "abc"}, {"V \" beta\"", "1.00 beta"},
        {"TITLE", "Varnek 1.00"},         {"\"\" V \"\"", "1.00"},
    };
    // TITLE needs two rounds: it becomes "Varnek " V, then V becomes "1.00", and the neighbours
    // are joined. Each check prints c.text to tell which case failed.
    for (const auto& c : cases) {
        auto r = Compile(
            "#include <pm.h>\n#define V \"1.00\"\n#define TITLE \"Varnek \" V\n"
            "DLGTEMPLATE 9 BEGIN DIALOG \"T\", 9, 1, 2, 3, 4\nBEGIN CONTROL " +
            std::string(c.text) + ", -1, 5, 6, 7, 8, WC_STATIC, SS_TEXT END END\n");
        ASSERT_EQ(r.size(), 1u) << c.text;
        apptest::Reader reader(r[0].bytes.data(), r[0].bytes.size());
        auto w = apptest::ReadWindow(reader);
        ASSERT_EQ(w.children.size(), 1u) << c.text;
        EXPECT_EQ(w.children[0].text, c.expected) << c.text;
    }
}

// A file the build makes (a help text naming the version) lives in the
// build folder: found there when the script's folder has none, and the
// script's own folder comes first.
TEST_F(Rc, FilesAreFoundBesideTheScriptThenInTheOtherFolders) {
    const std::string made = support::TheDesk().NewFolder("rc-made");
    std::ofstream(made + "/only-made.txt", std::ios::binary) << "made";
    // both.txt exists in both folders with different contents, so the bytes compiled show which
    // copy was taken.
    std::ofstream(made + "/both.txt", std::ios::binary) << "made";
    Write("both.txt", "beside");
    auto r = Compile(
        "RESOURCE 1024 1 \"only-made.txt\"\nRESOURCE 1024 2 \"both.txt\"\n"
        "RESOURCE 1024 3 \"nowhere.txt\"\n",
        {made});
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(std::string(r[0].bytes.begin(), r[0].bytes.end()), "made");
    EXPECT_EQ(std::string(r[1].bytes.begin(), r[1].bytes.end()), "beside");
    EXPECT_NE(warnings_.str().find("test.rc:3: warning: nowhere.txt is not there"), std::string::npos)
        << warnings_.str();
    // TearDown removes only dir_, so the second folder is removed here.
    fs::remove_all(made);
}

struct ErrorCase {
    const char* what;
    const char* script;
    const char* message;  // with the line it names
};

// Shown in test listings in place of the raw bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.what; }

// Separate from RcExpression because a fixture carries one parameter type.
class RcError : public Rc, public testing::WithParamInterface<ErrorCase> {};

TEST_P(RcError, NamesTheProblemAndTheLine) {
    // Both pictures are written for every case, though only two scripts name them: the second row
    // of bad.txt is one pixel short, and odd.txt has a character that is no pixel. No none.txt is
    // written, which the missing picture case relies on.
    Write("bad.txt", "........\n.......\n");
    Write("odd.txt", "..x.....\n");
    std::string error = ErrorOf(GetParam().script);
    // The message may stand anywhere in the error, so a case can leave out the file and line where
    // they are not its point.
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// Some cases depend on what the script lacks: the last one does not include pm.h, so SEPARATOR
// finds no MIS_SEPARATOR. 70000 is above 65535, the largest 16-bit id, and A and B name each
// other, so replacing them must end in an error and not go on forever.
INSTANTIATE_TEST_SUITE_P(
    Table, RcError,
    testing::Values(
        ErrorCase{"unknown name", "MENU 1\nBEGIN MENUITEM \"a\", NOWHERE END",
                  "test.rc:2: unknown name NOWHERE"},
        ErrorCase{"string not closed", "MENU 1 BEGIN MENUITEM \"a, 1 END", "test.rc:1: string not closed"},
        ErrorCase{"comma missing", "MENU 1 BEGIN MENUITEM \"a\" 1 END", "',' expected"},
        ErrorCase{"resource twice", "MENU 1 BEGIN END\nMENU 1 BEGIN END",
                  "test.rc:2: resource 3 1 given twice"},
        ErrorCase{"unknown statement", "BITMAP 1 \"x\"", "unknown statement BITMAP"},
        ErrorCase{"short pixel row", "POINTER 1 \"bad.txt\"", "bad.txt:2: row has 7 pixels"},
        ErrorCase{"unknown pixel", "POINTER 1 \"odd.txt\"", "odd.txt:1: unknown pixel 'x'"},
        ErrorCase{"missing picture", "POINTER 1 \"none.txt\"", "cannot read"},
        ErrorCase{"accelerator without key", "#include <pm.h>\nACCELTABLE 1 BEGIN 65, 1, CONTROL END",
                  "say what the key is"},
        ErrorCase{"unknown accelerator option", "#include <pm.h>\nACCELTABLE 1 BEGIN \"a\", 1, SHIFTY END",
                  "unknown accelerator option 'SHIFTY'"},
        ErrorCase{"id over 16 bits", "MENU 70000 BEGIN END", "does not fit 16 bits"},
        ErrorCase{"id not a number", "MENU \"x\" BEGIN END", "a number is expected"},
        ErrorCase{"macro loop", "#define A B\n#define B A\nMENU A BEGIN END", "refers to itself"},
        ErrorCase{"missing include", "#include \"nothere.h\"", "cannot find include file"},
        ErrorCase{"unexpected end", "MENU 1 BEGIN", "unexpected end of the script"},
        ErrorCase{"undefined name", "MENU 1 BEGIN MENUITEM SEPARATOR END", "MIS_SEPARATOR is not defined"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return apptest::CaseName(info.param.what); });

}  // namespace
