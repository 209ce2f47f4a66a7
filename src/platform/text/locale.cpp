/*
 * Finds the user's locale character set and converts text crossing that boundary, to code page 850
 * on the way in and from it on the way out, except where the set is ASCII.
 */
#include <langinfo.h>
#include <locale.h>

#include "charset.h"
#include "codec.h"

namespace pm::text {

const std::string& LocaleCharset() {
    static const std::string charset = [] {
        // A locale object of its own: the process's locale stays "C".
        const locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
        if (!locale) return std::string("ANSI_X3.4-1968");
        // Copied into a string before freelocale, as the returned pointer may not outlive the
        // locale object.
        std::string name = nl_langinfo_l(CODESET, locale);
        freelocale(locale);
        return name;
    }();
    return charset;
}

namespace {

Conversion AsItStands(std::string_view text, bool valid) {
    Conversion c;
    c.text = text;
    c.valid = valid;
    return c;
}

}  // namespace

Conversion FromLocale(std::string_view text, std::string_view charset) {
    if (SetNamed(charset) == Set::Ascii) return AsItStands(text, true);
    Conversion c = ToCp850(text, charset);
    // One invalid byte discards the whole conversion, so the result never mixes converted and raw
    // bytes.
    return c.valid ? c : AsItStands(text, false);
}

Conversion ToLocale(std::string_view cp850, std::string_view charset) {
    if (SetNamed(charset) == Set::Ascii) return AsItStands(cp850, true);
    return FromCp850(cp850, charset);
}

}  // namespace pm::text
