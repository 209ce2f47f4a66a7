/*
 * Cuts text into tokens in one pass from left to right. Tokenize chooses by the first character of
 * each token; ReadNumber and ReadString fill in the token they are given and return the index just
 * after it, where the loop goes on. Malformed numbers and strings throw an Error at the given
 * location, so no partial list is returned.
 */
#include "token.h"

#include <cctype>

namespace rc {
namespace {

// The casts matter because isalpha and its kin are undefined for negative char values, which bytes
// above 127 can be.
bool IdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IdentPart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

std::size_t ReadNumber(const std::string& s, std::size_t i, const Location& where, Token& t) {
    std::size_t start = i;
    int base = 10;
    if (s[i] == '0' && i + 1 < s.size() && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    std::int64_t value = 0;
    std::size_t digits = 0;
    for (; i < s.size(); ++i, ++digits) {
        int d = HexDigit(s[i]);
        // HexDigit accepts a to f whatever the base, so this check is what ends a decimal number
        // there. A leading 0 does not mean octal: 010 is ten.
        if (d < 0 || d >= base) break;
        value = value * base + d;
        // Checked after each digit, so value fits in 32 bits before the next multiplication and
        // cannot overflow 64.
        if (value > 0xFFFFFFFFLL) throw Error(where, "number too large: " + s.substr(start, i - start + 1));
    }
    if (digits == 0) throw Error(where, "malformed number: " + s.substr(start, i - start));
    while (i < s.size() && (s[i] == 'L' || s[i] == 'l' || s[i] == 'U' || s[i] == 'u')) ++i;
    // Refuses 12ab instead of splitting it into 12 and ab.
    if (i < s.size() && IdentPart(s[i]))
        throw Error(where, "malformed number: " + s.substr(start, i - start + 1));
    t.kind = Token::Kind::Number;
    t.value = value;
    t.text = s.substr(start, i - start);
    return i;
}

std::size_t ReadString(const std::string& s, std::size_t i, const Location& where, Token& t) {
    t.kind = Token::Kind::String;
    for (++i; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"') return i + 1;
        if (c != '\\') {
            t.text += c;
            continue;
        }
        if (++i >= s.size()) break;
        switch (s[i]) {
            case 't': t.text += '\t'; break;
            case 'n': t.text += '\n'; break;
            case 'r': t.text += '\r'; break;
            case '\\': t.text += '\\'; break;
            case '"': t.text += '"'; break;
            case 'x': {
                int hi = i + 1 < s.size() ? HexDigit(s[i + 1]) : -1;
                int lo = i + 2 < s.size() ? HexDigit(s[i + 2]) : -1;
                if (hi < 0 || lo < 0) throw Error(where, "\\x needs two hex digits");
                t.text += static_cast<char>(hi * 16 + lo);
                // Exactly two digits are taken, so \x41B is the byte 0x41 followed by B. i ends on
                // the second digit and the loop's own ++i steps past it.
                i += 2;
                break;
            }
            default: throw Error(where, std::string("unknown escape \\") + s[i]);
        }
    }
    throw Error(where, "string not closed");
}

}  // namespace

std::vector<Token> Tokenize(const std::string& s, const Location& where) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        Token t{Token::Kind::Punct, "", 0, where};
        if (std::isdigit(static_cast<unsigned char>(c))) {
            i = ReadNumber(s, i, where, t);
        } else if (IdentStart(c)) {
            std::size_t start = i;
            while (i < s.size() && IdentPart(s[i])) ++i;
            t.kind = Token::Kind::Ident;
            t.text = s.substr(start, i - start);
        } else if (c == '"') {
            i = ReadString(s, i, where, t);
        } else {
            // Punctuation is one character per token, so || arrives as two.
            t.text = std::string(1, c);
            ++i;
        }
        tokens.push_back(std::move(t));
    }
    return tokens;
}

}  // namespace rc
