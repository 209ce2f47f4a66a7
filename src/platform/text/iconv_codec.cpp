// Character sets the stand-in does not build in, through the C library's
// iconv, with characters carried as UTF-32LE.
#include <errno.h>
#include <iconv.h>

#include <memory>

#include "codec.h"

namespace pm::text {
namespace {

constexpr const char* kWide = "UTF-32LE";

struct IconvClose {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
using Iconv = std::unique_ptr<void, IconvClose>;

Iconv Open(const std::string& to, const std::string& from) {
    const iconv_t cd = iconv_open(to.c_str(), from.c_str());
    return Iconv(cd == reinterpret_cast<iconv_t>(-1) ? nullptr : cd);
}

void AppendWide(std::u32string* out, const char* bytes, size_t size) {
    for (size_t i = 0; i + 4 <= size; i += 4) {
        const auto b = [&](size_t k) {
            return static_cast<char32_t>(static_cast<unsigned char>(bytes[i + k]));
        };
        *out += b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
    }
}

// Runs one step of `cd`: all of [*in, *in + *left) or up to the first fault,
// appending what came out.  False at a fault other than a full buffer.
bool Step(iconv_t cd, char** in, size_t* left, std::string* out) {
    char buffer[256];
    for (;;) {
        char* o = buffer;
        size_t room = sizeof buffer;
        const size_t r = iconv(cd, in, left, &o, &room);
        out->append(buffer, o - buffer);
        if (r != static_cast<size_t>(-1)) return true;
        if (errno != E2BIG) return false;
    }
}

}  // namespace

std::optional<std::u32string> IconvDecode(std::string_view text, std::string_view charset, bool* valid) {
    const Iconv cd = Open(kWide, std::string(charset));
    if (!cd) return std::nullopt;
    const auto h = static_cast<iconv_t>(cd.get());
    std::string wide;
    std::u32string out;
    char* in = const_cast<char*>(text.data());
    size_t left = text.size();
    while (!Step(h, &in, &left, &wide)) {
        // A byte not valid here, or a sequence cut short at the end.
        AppendWide(&out, wide.data(), wide.size());
        wide.clear();
        *valid = false;
        out += U'?';
        ++in;
        --left;
    }
    Step(h, nullptr, nullptr, &wide);
    AppendWide(&out, wide.data(), wide.size());
    return out;
}

std::optional<std::string> IconvEncode(std::u32string_view chars, std::string_view charset,
                                       std::u32string* missing) {
    const Iconv cd = Open(std::string(charset), kWide);
    if (!cd) return std::nullopt;
    const auto h = static_cast<iconv_t>(cd.get());
    std::string out;
    const auto put = [&](char32_t ch) {
        char wide[4] = {static_cast<char>(ch), static_cast<char>(ch >> 8), static_cast<char>(ch >> 16),
                        static_cast<char>(ch >> 24)};
        char* in = wide;
        size_t left = sizeof wide;
        return Step(h, &in, &left, &out);
    };
    for (const char32_t ch : chars) {
        if (put(ch)) continue;
        if (missing->find(ch) == std::u32string::npos) *missing += ch;
        put(U'?');
    }
    Step(h, nullptr, nullptr, &out);
    return out;
}

}  // namespace pm::text
