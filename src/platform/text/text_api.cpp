// The programs' calls for text at the locale's boundary.
#include "charset.h"
#include "common/copy_terminated.h"
#include "pm_text.h"
#include "text/name_argument.h"

namespace {

// Fills `conv` whether or not there is a buffer, so a call with a null buffer still learns the
// length, though it returns FALSE. TRUE means the whole text and its terminator fit: 5 bytes need
// a `size` of at least 6, since 5 < 5 fails. Of several missing characters only the first is
// named; `cMissing` counts them.
BOOL Deliver(const pm::text::Conversion& c, PCH buffer, ULONG size, PTEXTCONV conv) {
    if (conv) {
        *conv = {};
        conv->cbText = static_cast<ULONG>(c.text.size());
        conv->fRaw = !c.valid;
        conv->cMissing = static_cast<ULONG>(c.missing.size());
        if (!c.missing.empty()) {
            conv->ulMissing = c.missing[0];
            pm::CopyTerminated(pm::text::CharacterIn(c.missing[0], pm::text::LocaleCharset()),
                               conv->szMissing, sizeof conv->szMissing);
        }
    }
    if (buffer && size > 0) pm::CopyTerminated(c.text, buffer, size);
    return buffer && c.text.size() < size;
}

}  // namespace

BOOL APIENTRY PmTextFromLocale(PCSZ pszText, PCH pchBuf, ULONG cbBuf, PTEXTCONV pConv) {
    if (!pszText) return FALSE;
    return Deliver(pm::text::FromLocale(pszText), pchBuf, cbBuf, pConv);
}

BOOL APIENTRY PmNameFromCommandLine(PCSZ pszArg, PCH pchName, ULONG cbName) {
    if (!pszArg || !pchName || cbName == 0) return FALSE;
    const std::optional<std::string> name = pm::text::NameArgument(pszArg);
    // A refused name leaves an empty string in the caller's buffer, so FALSE never comes with the
    // buffer's old contents.
    pm::CopyTerminated(name.value_or(""), pchName, cbName);
    return name && name->size() < cbName;
}

BOOL APIENTRY PmTextToLocale(PCSZ pszCp850, PCH pchBuf, ULONG cbBuf, PTEXTCONV pConv) {
    if (!pszCp850) return FALSE;
    return Deliver(pm::text::ToLocale(pszCp850), pchBuf, cbBuf, pConv);
}
