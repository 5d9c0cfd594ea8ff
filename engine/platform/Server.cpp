#include "engine/platform/Server.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/WebRequest.h"

#include <csignal>

#include <httplib.h>

namespace Engine::Server {
namespace {

constexpr const char* Host = "127.0.0.1";
constexpr std::string_view Usage = R"(Usage: pelanor-server [OPTION...]
  --port N        the loopback port (default: 8080; 0 takes a free one)
  --data-dir DIR  where settings and uploads live (default: "server" in the game's data folder)
  --help
)";

void Serve(const httplib::Request& incoming, httplib::Response& outgoing)
{
    WebRequest request{incoming.method, fmt::format("http://{}{}", Host, incoming.target), incoming.body};
    for (const auto& [name, value] : incoming.headers)
        request.headers[name] = value;

    // Routes are written for the game's one thread.
    static std::mutex mutex;
    std::unique_lock lock(mutex);
    const WebResponse response = Web::Route(request);
    lock.unlock();

    std::this_thread::sleep_for(std::chrono::duration<float>(response.delay));
    outgoing.status = response.status == 0 ? 503 : response.status;
    outgoing.body = response.body;
    for (const auto& [name, value] : response.headers)
        outgoing.set_header(name, value);
}

WebResponse AnswerHealth(const WebRequest&) { return {200, "ok", {{"Content-Type", "text/plain"}}}; }

} // namespace

SERVER_ROUTE("/health", AnswerHealth);

int Main(const std::vector<std::string>& arguments)
{
    std::optional<uint16_t> wantedPort = 8080;
    Path data = Application::DataFolder() / "server";
    for (size_t i = 0; i < arguments.size(); i += 2) {
        const std::string& name = arguments[i];
        const std::string value = i + 1 < arguments.size() ? arguments[i + 1] : "";
        if (name == "--help") {
            fmt::print("{}", Usage);
            return 0;
        }
        if (name == "--data-dir" && !value.empty()) {
            data = value;
        } else if (name != "--port" || !(wantedPort = Numbers::Parse<uint16_t>(value))) {
            Log::Error("Bad option {}; see --help", Strings::Trim(name + " " + value));
            return 2;
        }
    }
    if (!Files::CreateFolder(data)) {
        Log::Error("Cannot create the data folder {}", Files::LastError());
        return 1;
    }
    Application::SetDataFolder(data);
    if (Files::Exists(Application::ContentFolder()))
        Content::Mount(Application::ContentFolder());
    Random::Seed(Random::Entropy());
    Random::SeedIds(Random::Entropy());

    httplib::Server server;
    server.set_payload_max_length(16 << 20);
    server.set_socket_options([](int socket) {
        // The default would let a second server share the port unnoticed.
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server.Get(".*", Serve).Post(".*", Serve).Put(".*", Serve).Patch(".*", Serve).Delete(".*", Serve);
    const int port = *wantedPort == 0                         ? server.bind_to_any_port(Host)
                     : server.bind_to_port(Host, *wantedPort) ? *wantedPort
                                                              : -1;
    if (port < 0) {
        Log::Error("Cannot listen on port {}", *wantedPort);
        return 1;
    }

    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { Application::RequestQuit(); });
    const std::jthread watcher([&](std::stop_token ended) {
        while (!ended.stop_requested() && !(Application::IsQuitRequested() && server.is_running()))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        server.stop();
    });
    Log::Info("Listening on http://{}:{}", Host, port);
    return server.listen_after_bind() ? 0 : 1;
}

} // namespace Engine::Server
