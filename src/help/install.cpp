/* Help is not installed yet: start-up and shutdown call these all the same. */
#include "help/help.h"

VOID InstallHelp(HAB, HMQ) {}
VOID RemoveHelp(HAB, HMQ) {}
