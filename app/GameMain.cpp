/*
 * Passes the arguments after the program's name to `Engine::Runner::Main` and returns its result.
 */
#include "engine/platform/Runner.h"

int main(int argc, char** argv) { return Engine::Runner::Main({argv + 1, argv + argc}); }
