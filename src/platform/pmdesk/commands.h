// pmdesk's commands, each a small file of its own.  A command answers the
// process's exit code: 0 done, 1 the desktop could not do it, 2 bad usage.
#pragma once
#include <string>
#include <vector>

namespace pmdesk {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

int Show();                                         // SYSCLR and SV lines
int ShowIni(const std::string& argument);           // one preference-file section
int ShowKeys();                                     // the keys `set` takes
int Profile();                                      // the user profile's entries
int Reset();                                        // ends the session
int Set(const std::vector<std::string>& args);      // KEY VALUE... as one change
int Preview(const std::vector<std::string>& args);  // a picture of a scheme
int Gallery(const std::vector<std::string>& args);  // pictures of a file's schemes and a page
int Import(const std::vector<std::string>& args);   // a scheme file's schemes
int Export(const std::vector<std::string>& args);   // the live colours as a scheme file

// The usage text, for --help on stdout and for mistakes on stderr.
void PrintUsage(std::FILE* to);

}  // namespace pmdesk
