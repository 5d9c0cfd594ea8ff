#pragma once

#include <string>
#include <vector>

/// `pelanor-server`: serves the registered routes on loopback, one request at a time, until SIGINT or SIGTERM.
namespace Engine::Server {

int Main(const std::vector<std::string>& arguments);

} // namespace Engine::Server
