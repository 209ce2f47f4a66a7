// Writes the compiled resources as a C++ source that registers them with
// the stand-in from a static initialiser.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "resource.h"

namespace rc {

void EmitSource(const std::vector<Resource>& resources, const std::string& scriptName, std::ostream& out);

}  // namespace rc
