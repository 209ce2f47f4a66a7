// What the scheme tests share: colours by their SYSCLR_ index, and the
// fixtures read.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "pm_sys.h"
#include "schemes/schemes.h"

namespace schemetest {

using pm::schemes::Scheme;
using pm::schemes::SchemeFile;

// The slots start at SYSCLR_BUTTONLIGHT, so that index is slot 0. Nothing checks the range: pass
// only real SYSCLR_ indexes.
inline LONG Colour(const Scheme& s, LONG sysclr) { return s.colours[sysclr - SYSCLR_BUTTONLIGHT]; }

inline std::string Fixture(const std::string& name) { return std::string(SCHEME_FIXTURES) + "/" + name; }

// A read error fails the test but does not stop it, so callers still assert before indexing the
// schemes.
inline SchemeFile ReadFixture(const std::string& name,
                              pm::schemes::Format format = pm::schemes::Format::Guess) {
    SchemeFile file = pm::schemes::ReadSchemeFile(Fixture(name), format);
    EXPECT_EQ(file.error, "") << name;
    return file;
}

inline std::string Hex(LONG rgb) {
    char text[16];
    // %X needs an unsigned argument.
    std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(rgb));
    return text;
}

}  // namespace schemetest
