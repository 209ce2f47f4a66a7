// The last time the session store or the user profile did not take this
// process's changes, in one sentence that names the file, for the program
// to show in its own window (PmQueryStoreFailure).
#pragma once
#include <string>

namespace pm::settings {

// `what` names the file ("the user profile /x/os2.ini was not written"),
// `error` says why; the sentence is "What: error."
void NoteStoreFailure(const std::string& what, const std::string& error);
// Empty when nothing failed.
std::string LastStoreFailure();

}  // namespace pm::settings
