/*
 * Holds one sentence about the latest store failure, shared under a mutex: a new note overwrites
 * the old, and nothing here clears it after a later success.
 */
#include "settings/store_failure.h"

#include <cctype>
#include <mutex>

namespace pm::settings {
namespace {

struct Failure {
    std::mutex mutex;
    std::string sentence;
};

Failure& Last() {
    static Failure* failure = new Failure;  // noted by the commit at exit too
    return *failure;
}

}  // namespace

void NoteStoreFailure(const std::string& what, const std::string& error) {
    std::string sentence = what + ": " + error + ".";
    if (!sentence.empty())
        sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    Failure& f = Last();
    // The sentence is already built, so the lock covers only the move.
    std::lock_guard lock(f.mutex);
    f.sentence = std::move(sentence);
}

std::string LastStoreFailure() {
    Failure& f = Last();
    std::lock_guard lock(f.mutex);
    return f.sentence;
}

}  // namespace pm::settings
