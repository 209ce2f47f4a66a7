// PmReadSchemeFile: the reading call for programs.
#include <algorithm>

#include "common/copy_terminated.h"
#include "pm_schemes.h"
#include "schemes/schemes.h"

// On FALSE with a non-null pRead, szMessage holds the reason and the other fields stay zeroed;
// with a null pszFile nothing is written at all.
extern "C" BOOL APIENTRY PmReadSchemeFile(PCSZ pszFile, PCSZ pszScheme, PSCHEMEREAD pRead) {
    if (!pszFile || !pRead) return FALSE;
    *pRead = SCHEMEREAD{};
    const std::string path = pszFile;
    const pm::schemes::SchemeFile file = pm::schemes::ReadSchemeFile(path);
    if (!file.error.empty()) {
        pm::CopyTerminated(file.error, pRead->szMessage, sizeof pRead->szMessage);
        return FALSE;
    }
    std::string why;
    // A null pszScheme becomes nullopt, which succeeds only if the file holds exactly one scheme.
    const pm::schemes::Scheme* scheme = pm::schemes::ChooseScheme(
        file, path, pszScheme ? std::optional<std::string>(pszScheme) : std::nullopt, &why);
    if (!scheme) {
        pm::CopyTerminated(why, pRead->szMessage, sizeof pRead->szMessage);
        return FALSE;
    }
    pm::CopyTerminated(scheme->name, pRead->szName, sizeof pRead->szName);
    pRead->lLine = scheme->line;
    std::copy(scheme->colours.begin(), scheme->colours.end(), pRead->alColor);
    pRead->fValues = scheme->hasValues;
    std::copy(scheme->values.begin(), scheme->values.end(), pRead->alValue);
    // On success the same field carries the scheme's warning, empty if it has none.
    pm::CopyTerminated(scheme->warning, pRead->szMessage, sizeof pRead->szMessage);
    return TRUE;
}
