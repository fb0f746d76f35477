/*
 * Hands out a single state, built on the first call and kept until the program ends, so entries
 * outlive their screen.
 */
#include "app/StartModule.h"

SharedState& StartModule() {
    static SharedState state;
    return state;
}
