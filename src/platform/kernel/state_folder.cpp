// The program's own state folders: the checked folder of common/ behind the
// public API.
#include <cstdlib>
#include <string>

#include "common/copy_terminated.h"
#include "common/state_folder.h"
#include "config/config.h"
#include "pm_kernel.h"

// Only composes the path; whether the folder exists is not looked at here.
extern "C" USHORT APIENTRY PmQueryStateFolder(PCSZ pszName, PSZ pszPath, USHORT cbPath) {
    if (!pszName || !*pszName || !pszPath || cbPath == 0) return ERROR_INVALID_PARAMETER;
    const std::string path =
        pm::config::StateHome([](const char* name) { return std::getenv(name); }) + "/" + pszName;
    // Equality fails too, because the terminating zero needs a byte: a 20-character path takes a
    // cbPath of at least 21.
    if (path.size() >= cbPath) return ERROR_BUFFER_OVERFLOW;
    pm::CopyTerminated(path, pszPath, cbPath);
    return NO_ERROR;
}

// The reason text is copied out on success as well as on failure. A negative *phDir means failure,
// and an empty reason then selects ERROR_PATH_NOT_FOUND over ERROR_ACCESS_DENIED.
extern "C" USHORT APIENTRY PmOpenStateFolder(PCSZ pszPath, USHORT fsOptions, int* phDir, PSZ pszWhy,
                                             USHORT cbWhy) {
    if (!pszPath || !phDir || !pszWhy || cbWhy == 0) return ERROR_INVALID_PARAMETER;
    std::string why;
    const pm::FolderUse use = fsOptions & STATE_FOLDER_MAKE ? pm::FolderUse::Make : pm::FolderUse::IfThere;
    *phDir = pm::OpenStateFolder(pszPath, use, &why);
    pm::CopyTerminated(why, pszWhy, cbWhy);
    if (*phDir >= 0) return NO_ERROR;
    return why.empty() ? ERROR_PATH_NOT_FOUND : ERROR_ACCESS_DENIED;
}
