/*
 * Evaluates constant expressions by recursive descent, one method per level of precedence:
 * Evaluate takes |, Sum takes + and -, Unary the prefixes, Primary the operands. They share one
 * token list and move pos past what they consume, so the caller sees where the expression ended. A
 * defined name sends Name back into Evaluate on its stored body, with expanding_ stopping endless
 * recursion.
 */
#include "symbols.h"

namespace rc {
namespace {

bool IsPunct(const std::vector<Token>& t, std::size_t pos, const char* p) {
    return pos < t.size() && t[pos].kind == Token::Kind::Punct && t[pos].text == p;
}

// Past the end, the last token's place stands in, so t must not be empty; Evaluate rejects an
// empty list first.
const Location& Where(const std::vector<Token>& t, std::size_t pos) {
    return pos < t.size() ? t[pos].where : t.back().where;
}

std::int64_t NumberOf(const Value& v, const Location& where) {
    if (v.isString) throw Error(where, "a number is needed, not \"" + v.text + "\"");
    return v.number;
}

}  // namespace

Value Symbols::Evaluate(const std::vector<Token>& t, std::size_t& pos) const {
    if (pos >= t.size()) throw Error(t.empty() ? Location{} : t.back().where, "value missing");
    Value v = Sum(t, pos);
    while (IsPunct(t, pos, "|")) {
        const Location& where = Where(t, pos);
        ++pos;
        Value rhs = Sum(t, pos);
        // Both sides must be numbers, yet a lone string passes through, since NumberOf runs only
        // when an operator is present.
        v.number = NumberOf(v, where) | NumberOf(rhs, where);
    }
    return v;
}

Value Symbols::Sum(const std::vector<Token>& t, std::size_t& pos) const {
    Value v = Unary(t, pos);
    while (IsPunct(t, pos, "+") || IsPunct(t, pos, "-")) {
        bool plus = t[pos].text == "+";
        const Location& where = Where(t, pos);
        ++pos;
        std::int64_t rhs = NumberOf(Unary(t, pos), where);
        v.number = plus ? NumberOf(v, where) + rhs : NumberOf(v, where) - rhs;
    }
    return v;
}

Value Symbols::Unary(const std::vector<Token>& t, std::size_t& pos) const {
    if (IsPunct(t, pos, "-") || IsPunct(t, pos, "~")) {
        bool negate = t[pos].text == "-";
        const Location& where = Where(t, pos);
        ++pos;
        std::int64_t n = NumberOf(Unary(t, pos), where);
        // ~ is cut to 32 bits while - keeps its sign: ~0 gives 4294967295, but -1 stays -1.
        return Value{false, negate ? -n : (~n & 0xFFFFFFFFLL), ""};
    }
    return Primary(t, pos);
}

Value Symbols::Primary(const std::vector<Token>& t, std::size_t& pos) const {
    if (pos >= t.size()) throw Error(Where(t, pos), "value missing at the end");
    const Token& tok = t[pos];
    if (IsPunct(t, pos, "(")) {
        // A cast: a name nobody defined, alone in parentheses, before a value.
        if (pos + 2 < t.size() && t[pos + 1].kind == Token::Kind::Ident && !Defined(t[pos + 1].text) &&
            IsPunct(t, pos + 2, ")")) {
            // Going on with Unary makes the cast bind tighter than +, so in (PSZ) 1 + 2 it covers
            // just the 1.
            pos += 3;
            return Unary(t, pos);
        }
        ++pos;
        Value v = Evaluate(t, pos);
        if (!IsPunct(t, pos, ")")) throw Error(Where(t, pos), "')' expected");
        ++pos;
        return v;
    }
    ++pos;
    switch (tok.kind) {
        case Token::Kind::Number: return Value{false, tok.value, ""};
        case Token::Kind::String: return Strings(t, pos, tok.text);
        case Token::Kind::Ident: {
            Value v = Name(tok);
            return v.isString ? Strings(t, pos, std::move(v.text)) : v;
        }
        default: throw Error(tok.where, "unexpected '" + tok.text + "'");
    }
}

// Strings side by side are one, as in C: "Varnek " VARNEK_VERSION.
Value Symbols::Strings(const std::vector<Token>& t, std::size_t& pos, std::string text) const {
    while (pos < t.size() && (t[pos].kind == Token::Kind::String ||
                              (t[pos].kind == Token::Kind::Ident && Defined(t[pos].text)))) {
        // Looks ahead on a copy of pos, so a name that turns out to be a number is left for the
        // caller.
        std::size_t next = pos;
        const Value more = Primary(t, next);
        if (!more.isString) break;
        text += more.text;
        pos = next;
    }
    return Value{true, 0, std::move(text)};
}

Value Symbols::Name(const Token& name) const {
    auto found = defines_.find(name.text);
    if (found == defines_.end()) throw Error(name.where, "unknown name " + name.text);
    if (found->second.empty()) throw Error(name.where, name.text + " has no value");
    // The set holds the names being expanded right now: A defined as B and B as A is caught, while
    // A + A works because each use takes its name out again.
    if (!expanding_.insert(name.text).second) throw Error(name.where, name.text + " refers to itself");
    std::size_t pos = 0;
    Value v;
    try {
        v = Evaluate(found->second, pos);
    } catch (...) {
        expanding_.erase(name.text);
        throw;
    }
    expanding_.erase(name.text);
    // A body such as 1 2 stops with pos at 1 of 2 tokens and is refused.
    if (pos != found->second.size()) throw Error(name.where, name.text + " is not a constant");
    return v;
}

}  // namespace rc
