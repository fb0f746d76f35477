/*
 * Gives every caller the same state, created on the first call.
 */
#include "StartModule.h"

SharedState& StartModule() {
    static SharedState state;
    return state;
}
