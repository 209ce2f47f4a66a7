// The #define table and the evaluation of constant expressions over it.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "token.h"

namespace rc {

struct Value {
    bool isString = false;
    std::int64_t number = 0;
    std::string text;
};

class Symbols {
public:
    void Define(const std::string& name, std::vector<Token> body) { defines_[name] = std::move(body); }
    bool Defined(const std::string& name) const { return defines_.count(name) != 0; }

    // Parses an expression at tokens[pos]: numbers, defined names, "strings"
    // (strings and names of strings side by side are joined),
    // ( ), casts such as (PSZ), unary - ~, binary + - |.  Leaves pos after it.
    Value Evaluate(const std::vector<Token>& tokens, std::size_t& pos) const;

private:
    Value Name(const Token& name) const;
    Value Sum(const std::vector<Token>& t, std::size_t& pos) const;
    Value Unary(const std::vector<Token>& t, std::size_t& pos) const;
    Value Primary(const std::vector<Token>& t, std::size_t& pos) const;
    Value Strings(const std::vector<Token>& t, std::size_t& pos, std::string text) const;

    std::map<std::string, std::vector<Token>> defines_;
    mutable std::set<std::string> expanding_;  // guards against a define that uses itself
};

}  // namespace rc
