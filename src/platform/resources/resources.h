// Resources bound into the program at build time.  The resource compiler
// emits a table and registers it from a static initialiser; DosGetResource
// and the window classes find entries by type and id.
#pragma once
#include <cstddef>
#include <cstdint>
#include "pm_types.h"

namespace pm::resources {

struct Entry {
    USHORT type;
    USHORT id;
    const std::uint8_t* data;
    std::size_t size;
};

void Register(const Entry* table, std::size_t count);
// The entry of that type and id, or nullptr.
const Entry* Find(USHORT type, USHORT id);

}  // namespace pm::resources
