#include "appstate.h"

static constexpr AppState LoadAppState() {
    AppState state{};
    state.listEmpty = 1;
    return state;
}

static constexpr PreferenceList LoadPreferenceList() {
    PreferenceList list{};
    list.count = 1;
    return list;
}

/* Constant-initialised, so the values at load hold even for code that runs
   before main. */
constinit AppState appState = LoadAppState();
constinit PreferenceList preferenceList = LoadPreferenceList();

void ResetAppState(void) {
    appState = LoadAppState();
    preferenceList = LoadPreferenceList();
}
