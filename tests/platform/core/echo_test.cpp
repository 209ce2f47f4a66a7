// Echoing bytes from outside in a message: control bytes become \xNN, a
// long text is cut, everything else (bytes from 0x80 up included) passes
// as it is, for the charset conversion that may follow.
#include <gtest/gtest.h>

#include <string>

#include "common/echo.h"

namespace {

struct EchoCase {
    std::string text;
    std::size_t limit;
    std::string expected;
};

TEST(Echo, EscapesControlBytesAndCutsLongTexts) {
    const EchoCase cases[] = {
        {"Night Work", 200, "Night Work"},
        {"", 200, ""},
        {"a\x01"
         "b",
         200, "a\\x01b"},
        {"line\r\nnext", 200, "line\\x0D\\x0Anext"},
        {"\x1b[2J", 200, "\\x1B[2J"},
        {"del\x7f", 200, "del\\x7F"},
        {std::string("nul\0in", 6), 200, "nul\\x00in"},
        {"tab\there", 200, "tab\\x09here"},
        {"\x80\xe9\xff", 200, "\x80\xe9\xff"},
        {"back\\slash ~", 200, "back\\slash ~"},
        {"abcdef", 6, "abcdef"},
        {"abcdefg", 6, "abcdef..."},
        // The limit counts the text's bytes, not the escapes.
        {"\x01\x02\x03", 2, "\\x01\\x02..."},
    };
    for (const EchoCase& c : cases) EXPECT_EQ(pm::Echo(c.text, c.limit), c.expected) << c.text;
    EXPECT_EQ(pm::Echo(std::string(1000, 'x')).size(), pm::kEchoLimit + 3);
}

}  // namespace
