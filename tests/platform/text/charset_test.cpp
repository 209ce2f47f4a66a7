/*
 * Checks the conversion of text between code page 850 and other character sets, first through the
 * library's functions and then through the programs' calls that follow the locale. Most tests are
 * tables of Case rows that Expect compares with a Conversion: its text, whether the input was
 * valid, and which characters had no equivalent. The locale calls run in child processes, since
 * they depend on the environment a process is started with. Two further tests take single bytes
 * there and back, to show that whatever converts without loss also returns unchanged.
 */
#include "text/charset.h"

#include <gtest/gtest.h>

#include <string>

#include "pm_text.h"
#include "support/process.h"
#include "text/cp850.h"

namespace {

using pm::text::FromCp850;
using pm::text::FromLocale;
using pm::text::ToCp850;
using pm::text::ToLocale;

// Keeps two kinds of failure apart. valid is false when input bytes mean nothing in their set;
// missing lists characters that were read properly but that the target set lacks, in order of
// first appearance.
struct Case {
    const char* charset;
    std::string in;
    std::string out;
    bool valid = true;
    std::u32string missing = {};
};

// Makes both sides of a comparison readable whatever bytes they hold: 0x82 becomes the four
// characters \x82. The loop variable must be unsigned, or bytes from 0x80 up would be negative and
// be printed sign-extended.
std::string Shown(const std::string& s) {
    std::string out;
    for (const unsigned char c : s) {
        char hex[8];
        snprintf(hex, sizeof hex, c < 0x20 || c >= 0x7F ? "\\x%02X" : "%c", c);
        out += hex;
    }
    return out;
}

void Expect(const pm::text::Conversion& c, const Case& k, const char* way) {
    const std::string where = std::string(way) + " " + k.charset + " \"" + Shown(k.in) + "\"";
    EXPECT_EQ(Shown(c.text), Shown(k.out)) << where;
    EXPECT_EQ(c.valid, k.valid) << where;
    // Only the number of missing characters is shown on a failure; the order and the characters
    // themselves still have to match.
    EXPECT_TRUE(c.missing == k.missing) << where << ": " << c.missing.size() << " missing";
}

TEST(Charset, ToCodePage850) {
    // Octal escapes such as \202 are used where a hex digit follows, because \x82e would be read
    // as one longer escape. Each invalid UTF-8 byte gives its own question mark, so the three of
    // an overlong sequence give three. The UTF-16LE strings need an explicit length, as a zero
    // byte would end them.
    const Case cases[] = {
        // Letters of code page 850's upper half, under the sets' usual names.
        {"UTF-8", "Soirée bleue", "Soir\202e bleue"},
        {"utf8", "Café crème", "Caf\x82 cr\x8Ame"},
        {"UTF-8", "Øre ß µ ÿ ı", "\x9Dre \xE1 \xE6 \x98 \xD5"},
        {"UTF-8", "─┼█", "\xC4\xC5\xDB"},
        {"WINDOWS-1252", "Caf\xE9 \xFF", "Caf\x82 \x98"},
        {"CP1252", "\x83", "\x9F"},  // ƒ, which Latin-1 has not
        {"ISO-8859-1", "\xE9\xA4\xD7", "\x82\xCF\x9E"},
        {"LATIN1", "\xA0\xAD", "\xFF\xF0"},
        {"IBM850", "\x82\xC4", "\x82\xC4"},
        // Control characters are themselves, not the font's symbols.
        {"UTF-8", "a\tb\x01\x7F", "a\tb\x01\x7F"},
        // Letters code page 850 lacks.
        {"UTF-8", "Cafe€", "Cafe?", true, U"€"},
        {"UTF-8", "Fő ő €", "F? ? ?", true, U"ő€"},
        {"UTF-8", "☺⌂", "??", true, U"☺⌂"},
        {"WINDOWS-1252", "\x80\x8C", "??", true, U"€Œ"},
        {"ISO-8859-1", "\x80", "?", true, U"\u0080"},
        // Bytes not valid in the set.
        {"UTF-8", "Soir\202e", "Soir?e", false},
        {"UTF-8", "Caf\xC3", "Caf?", false},           // cut short
        {"UTF-8", "\xC0\xAF", "??", false},            // overlong '/'
        {"UTF-8", "\xE0\x80\xAF", "???", false},       // overlong again
        {"UTF-8", "\xED\xA0\x80", "???", false},       // a surrogate
        {"UTF-8", "\xF4\x90\x80\x80", "????", false},  // past U+10FFFF
        {"UTF-8", "\xC3\xA9\xFF", "\x82?", false},
        {"WINDOWS-1252", "a\201b", "a?b", false},
        {"ANSI_X3.4-1968", "abc", "abc"},
        {"ASCII", "Soir\202e", "Soir?e", false},
        // Through iconv: Latin-9 has € where Latin-1 has ¤; KOI8-R is Cyrillic.
        {"ISO-8859-15", "Caf\xE9 \xA4", "Caf\x82 ?", true, U"€"},
        {"KOI8-R", "\301b", "?b", true, U"а"},
        {"UTF-16LE", std::string("\xE9\0", 2), "\x82"},
        {"UTF-16LE", std::string("a\0\xE9", 3), "a?", false},  // cut short
        // A name no one knows is read as ASCII.
        {"NO-SUCH-SET", "ab\xE9", "ab?", false},
    };
    for (const Case& k : cases) Expect(ToCp850(k.in, k.charset), k, "to code page 850 from");
}

TEST(Charset, FromCodePage850) {
    // Every byte has a character in code page 850, so valid stays true throughout and only missing
    // can report a loss. Four input bytes with one repeated give four question marks but three
    // listed characters.
    const Case cases[] = {
        {"UTF-8", "Soir\202e bleue", "Soirée bleue"},
        {"UTF-8", "\xC4\xC5\xDB\xD5\x10", "─┼█ı\x10"},
        {"WINDOWS-1252", "Caf\x82 \x9F", "Caf\xE9 \x83"},
        {"WINDOWS-1252", "\xC4", "?", true, U"─"},
        {"ISO-8859-1", "Caf\x82 \xCF", "Caf\xE9 \xA4"},
        {"LATIN1", "\x9F\xD5\xC4\x9F", "????", true, U"ƒı─"},  // each listed once
        {"ANSI_X3.4-1968", "Soir\202e", "Soir?e", true, U"é"},
        {"ISO-8859-15", "\x82\xCF", "\xE9?", true, U"¤"},
        {"UTF-16LE", "a\x82", std::string("a\0\xE9\0", 4)},
        {"NO-SUCH-SET", "a\x82", "a?", true, U"é"},
    };
    for (const Case& k : cases) Expect(FromCp850(k.in, k.charset), k, "from code page 850 to");
}

TEST(Charset, EveryByteComesBackThroughUtf8) {
    for (int code = 0; code < 256; ++code) {
        // Built with a count so that code 0 gives a string of one zero byte, not an empty one.
        const std::string byte(1, static_cast<char>(code));
        const auto utf8 = FromCp850(byte, "UTF-8");
        ASSERT_TRUE(utf8.missing.empty()) << code;
        const auto back = ToCp850(utf8.text, "UTF-8");
        EXPECT_EQ(back.text, byte) << code;
        EXPECT_TRUE(back.valid && back.missing.empty()) << code;
        EXPECT_EQ(pm::text::UnicodeToCp850(pm::text::Cp850ToUnicode(code)), code);
    }
}

TEST(Charset, Windows1252AndLatin1AgreeWithCodePage850BothWays) {
    for (const char* set : {"WINDOWS-1252", "ISO-8859-1"}) {
        for (int code = 0x20; code < 256; ++code) {
            const std::string byte(1, static_cast<char>(code));
            const auto cp850 = ToCp850(byte, set);
            // A byte the set leaves undefined, or whose character code page 850 lacks, has already
            // become a question mark and cannot come back. WINDOWS-1252 0x80, the €, is skipped
            // this way.
            if (!cp850.valid || !cp850.missing.empty()) continue;
            EXPECT_EQ(FromCp850(cp850.text, set).text, byte) << set << " " << code;
        }
    }
}

TEST(Charset, OneCharacterAsASetWritesIt) {
    EXPECT_EQ(pm::text::CharacterIn(U'€', "UTF-8"), "€");
    EXPECT_EQ(pm::text::CharacterIn(U'€', "CP1252"), "\x80");
    EXPECT_EQ(pm::text::CharacterIn(U'€', "ISO-8859-15"), "\xA4");
    // Latin-1 has no €, and the result is then empty, not the question mark that a conversion
    // would put in.
    EXPECT_EQ(pm::text::CharacterIn(U'€', "LATIN1"), "");
}

TEST(Charset, TheLocalesBoundary) {
    struct LocaleCase {
        Case k;
        bool in;  // FromLocale, else ToLocale
    };
    // FromLocale differs from ToCp850 on invalid input: the stray \202 in UTF-8 leaves the whole
    // argument as it was, with valid false, where ToCp850 would write a question mark.
    const LocaleCase cases[] = {
        // In ASCII bytes pass unchanged both ways.
        {{"ANSI_X3.4-1968", "Soir\202e", "Soir\202e"}, true},
        {{"ANSI_X3.4-1968", "Soir\202e", "Soir\202e"}, false},
        {{"ANSI_X3.4-1968", "Caf\xC3\xA9", "Caf\xC3\xA9"}, true},
        // Elsewhere converted; an argument not valid in the set is taken
        // as code page 850 bytes.
        {{"UTF-8", "Soirée", "Soir\202e"}, true},
        {{"UTF-8", "Soir\202e", "Soir\202e", false}, true},
        {{"UTF-8", "Cafe€", "Cafe?", true, U"€"}, true},
        {{"UTF-8", "Soir\202e", "Soirée"}, false},
        {{"ISO-8859-1", "\xC4\x82", "?\xE9", true, U"─"}, false},
    };
    for (const LocaleCase& c : cases)
        Expect(c.in ? FromLocale(c.k.in, c.k.charset) : ToLocale(c.k.in, c.k.charset), c.k,
               c.in ? "from the locale" : "to the locale");
}

// The programs' calls, in the locale the parent gave the child.
CHILD_TEST(TextChild, ProgramsCallsFollowTheLocale) {
    // One body serves all the locales; a value other than C.UTF-8 is expected to mean plain ASCII.
    const bool utf8 = support::ChildSetting("LC_ALL") == "C.UTF-8";
    EXPECT_EQ(pm::text::LocaleCharset(), utf8 ? "UTF-8" : "ANSI_X3.4-1968");
    char buffer[32];
    TEXTCONV conv;
    // The last three bytes are € in UTF-8. There they become one question mark and one missing
    // character; in ASCII all three pass through and nothing is missing.
    ASSERT_TRUE(PmTextFromLocale("Cafe\xE2\x82\xAC", buffer, sizeof buffer, &conv));
    if (utf8) {
        EXPECT_STREQ(buffer, "Cafe?");
        EXPECT_EQ(conv.cMissing, 1u);
        EXPECT_EQ(conv.ulMissing, 0x20ACu);
        EXPECT_STREQ(conv.szMissing, "€");
        EXPECT_FALSE(conv.fRaw);
    } else {
        EXPECT_STREQ(buffer, "Cafe\xE2\x82\xAC");
        EXPECT_EQ(conv.cMissing, 0u);
    }
    EXPECT_EQ(conv.cbText, std::string(buffer).size());
    ASSERT_TRUE(PmTextFromLocale("Soir\202e", buffer, sizeof buffer, &conv));
    EXPECT_STREQ(buffer, "Soir\202e");
    // fRaw tells that the argument was not valid in the locale's set and was taken byte for byte.
    // In ASCII passing bytes through is the ordinary path, so it stays FALSE.
    EXPECT_EQ(conv.fRaw, utf8 ? TRUE : FALSE);

    // Too small a buffer: cut and terminated, FALSE, and the size needed.
    char small[4];
    EXPECT_FALSE(PmTextToLocale("Soir\202e", small, sizeof small, &conv));
    EXPECT_STREQ(small, "Soi");
    // The count leaves out the terminator: é takes two bytes in UTF-8, so Soirée needs 7, against
    // 6 unchanged bytes in ASCII. A buffer must be one byte larger than this.
    EXPECT_EQ(conv.cbText, utf8 ? 7u : 6u);
    // With no buffer at all the call still reports the length, though it returns FALSE.
    EXPECT_FALSE(PmTextToLocale("x", nullptr, 0, &conv));
    EXPECT_EQ(conv.cbText, 1u);
    EXPECT_FALSE(PmTextToLocale(nullptr, buffer, sizeof buffer, &conv));
}

TEST(Charset, ProgramsCallsFollowTheLocale) {
    // The string given to RunChild must match the suite and test name of the CHILD_TEST above.
    // LC_ALL is also what the child reads to choose its expectations.
    for (const char* locale : {"C.UTF-8", "C", "POSIX"})
        EXPECT_TRUE(support::ChildPassed(support::RunChild("TextChild.ProgramsCallsFollowTheLocale",
                                                           {{"LC_ALL", locale}, {"LANG", locale}})))
            << locale;
}

}  // namespace
