// A folder the desktop keeps its own state in (the session folder, the
// state folder of a program, a profile's folder it makes): made with mode
// 0700 and used only when it is a folder of this user that nobody else
// may write, so that nothing another user planted there is ever read or
// written through.  Checked on a descriptor (O_DIRECTORY | O_NOFOLLOW), so
// the folder checked is the folder used when the caller works through it
// (openat, renameat, fsync).
#pragma once
#include <string>

namespace pm {

enum class FolderUse {
    Make,     // make it, and its missing parents, with mode 0700
    IfThere,  // only open it: missing is no fault
};

// The descriptor of `path` (O_RDONLY | O_DIRECTORY | O_NOFOLLOW |
// O_CLOEXEC; the caller closes it), or -1.  On -1, `why` is empty when the
// folder is simply not there (IfThere), else one line naming the folder and
// the fault, ready to follow the program's name: "/x/state/varnek is
// writable by others; not used".
int OpenStateFolder(const std::string& path, FolderUse use, std::string* why);

}  // namespace pm
