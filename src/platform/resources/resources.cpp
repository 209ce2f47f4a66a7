#include "resources/resources.h"

#include <mutex>
#include <vector>

namespace pm::resources {
namespace {

struct Table {
    const Entry* entries;
    std::size_t count;
};

struct Registry {
    std::mutex mutex;
    std::vector<Table> tables;
};

// Built on first use: Register runs from other files' static initialisers,
// whose order against ours is unknown.
Registry& Shared() {
    static Registry* registry = new Registry;
    return *registry;
}

}  // namespace

void Register(const Entry* table, std::size_t count) {
    Registry& r = Shared();
    std::lock_guard lock(r.mutex);
    r.tables.push_back({table, count});
}

const Entry* Find(USHORT type, USHORT id) {
    Registry& r = Shared();
    std::lock_guard lock(r.mutex);
    // Later tables win, so that a test can stand in for a bound resource.
    for (auto t = r.tables.rbegin(); t != r.tables.rend(); ++t)
        for (std::size_t i = 0; i < t->count; ++i)
            if (t->entries[i].type == type && t->entries[i].id == id) return &t->entries[i];
    return nullptr;
}

}  // namespace pm::resources
