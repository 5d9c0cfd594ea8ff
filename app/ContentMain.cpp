/*
 * Passes the arguments after the program's name to `Engine::Commands::Main` and returns its
 * result.
 */
#include "engine/platform/Commands.h"

int main(int argc, char** argv) { return Engine::Commands::Main({argv + 1, argv + argc}); }
