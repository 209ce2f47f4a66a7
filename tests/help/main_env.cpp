// Registers the in-process desk once for the whole test program.
#include "help_desk.h"

namespace {
const testing::Environment* const desk = testing::AddGlobalTestEnvironment(new helptest::HelpDesk);
}
