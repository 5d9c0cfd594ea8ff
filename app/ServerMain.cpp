/*
 * Passes the arguments after the program's name to `Engine::Server::Main` and returns its result.
 */
#include "engine/platform/Server.h"

int main(int argc, char** argv) { return Engine::Server::Main({argv + 1, argv + argc}); }
