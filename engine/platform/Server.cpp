#include "engine/platform/Server.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/WebRequest.h"

#include <csignal>
#include <cstring>
#include <deque>

#include <arpa/inet.h>
#include <httplib.h>
#include <poll.h>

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

using Clock = std::chrono::steady_clock;

// The library's own time-out starts again with every byte, so that a client sending one now and then would hold its
// connection for ever. A request's head and body must arrive within this, however they trickle in.
constexpr auto RequestDeadline = std::chrono::seconds(5);
constexpr auto KeepAliveWait = std::chrono::seconds(5);
constexpr auto WriteWait = std::chrono::seconds(5);
constexpr int KeepAliveRequests = 5;
// Each connection has a thread of its own, so that stalled ones hold up nobody else; this many at once at most, and a
// few more while those that make room end.
constexpr int MostConnections = 256;
constexpr int MostEnding = 64;

thread_local bool t_Refused = false;

/// The connections that wait for a request's head, oldest first. When there are as many connections as may be, a new
/// one cuts off the oldest of these, so that clients who trickle keep their places only until others come.
class Waiting {
public:
    void Add(int socket)
    {
        const std::lock_guard lock(m_Mutex);
        m_Sockets.push_back(socket);
    }

    /// Before its socket is closed, so that a cut never reaches a socket that took its number.
    void Remove(int socket)
    {
        const std::lock_guard lock(m_Mutex);
        std::erase(m_Sockets, socket);
    }

    bool CutOldest()
    {
        const std::lock_guard lock(m_Mutex);
        if (m_Sockets.empty())
            return false;
        ::shutdown(m_Sockets.front(), SHUT_RDWR);
        m_Sockets.pop_front();
        return true;
    }

private:
    std::mutex m_Mutex;
    std::deque<int> m_Sockets;
};

Waiting s_Waiting;

/// A connection's stream: buffered reads that fail once the request's deadline has passed or the server stops.
class DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(int socket, const std::atomic<bool>& stopping) : m_Socket(socket), m_Stopping(stopping) {}

    void BeginRequest()
    {
        m_Deadline = Clock::now() + RequestDeadline;
        m_Tail = 0;
    }

    /// Until the next head has come, also while the connection idles between requests.
    void StartWaiting()
    {
        if (!std::exchange(m_Waiting, true))
            s_Waiting.Add(m_Socket);
    }

    void EndWaiting()
    {
        if (std::exchange(m_Waiting, false))
            s_Waiting.Remove(m_Socket);
    }

    /// Whether another request begins within the keep-alive wait.
    bool AwaitRequest() const { return m_Begin < m_End || Wait(POLLIN, Clock::now() + KeepAliveWait); }

    bool is_readable() const override { return m_Begin < m_End || Wait(POLLIN, m_Deadline); }
    bool is_writable() const override { return Wait(POLLOUT, Clock::now() + WriteWait); }

    ssize_t read(char* ptr, size_t size) override
    {
        if (m_Begin == m_End) {
            if (!Wait(POLLIN, m_Deadline))
                return -1;
            ssize_t count;
            do
                count = recv(m_Socket, m_Buffer.data(), m_Buffer.size(), 0);
            while (count < 0 && errno == EINTR);
            if (count <= 0)
                return count;
            m_Begin = 0;
            m_End = static_cast<size_t>(count);
        }
        const size_t count = std::min(size, m_End - m_Begin);
        std::memcpy(ptr, m_Buffer.data() + m_Begin, count);
        m_Begin += count;
        // Once the head has come, the request is no longer one to cut off.
        for (size_t i = 0; i < count && m_Waiting; ++i) {
            m_Tail = m_Tail << 8 | static_cast<uint8_t>(ptr[i]);
            if ((m_Tail & 0xFFFFFFFF) == 0x0D0A0D0A || (m_Tail & 0xFFFF) == 0x0A0A)
                EndWaiting();
        }
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* ptr, size_t size) override
    {
        return is_writable() ? send(m_Socket, ptr, size, MSG_NOSIGNAL) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(getsockname, ip, port); }
    socket_t socket() const override { return m_Socket; }

private:
    /// Polls in short slices, so that a stopping server is not kept waiting.
    bool Wait(short events, Clock::time_point until) const
    {
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
            if (left.count() <= 0 || m_Stopping)
                return false;
            pollfd entry{m_Socket, events, 0};
            const int ready = poll(&entry, 1, static_cast<int>(std::min<int64_t>(left.count(), 100)));
            if (ready > 0)
                return true;
            if (ready < 0 && errno != EINTR)
                return false;
        }
    }

    void Address(int (*get)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const
    {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        std::array<char, INET_ADDRSTRLEN> text{};
        if (get(m_Socket, reinterpret_cast<sockaddr*>(&address), &length) == 0 && address.sin_family == AF_INET &&
            inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size())) {
            ip = text.data();
            port = ntohs(address.sin_port);
        }
    }

    const int m_Socket;
    const std::atomic<bool>& m_Stopping;
    Clock::time_point m_Deadline = Clock::now() + RequestDeadline;
    std::array<char, 16 << 10> m_Buffer{};
    size_t m_Begin = 0, m_End = 0;
    uint64_t m_Tail = 0;
    bool m_Waiting = false;
};

/// Runs each connection on a thread of its own, and makes room for more by cutting off the oldest waiting one.
class ConnectionThreads : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override
    {
        std::unique_lock lock(m_Mutex);
        if (m_Running < MostConnections || (m_Running < MostConnections + MostEnding && s_Waiting.CutOldest())) {
            try {
                std::thread([this, serve] {
                    serve();
                    const std::lock_guard ended(m_Mutex);
                    --m_Running;
                    m_Ended.notify_all();
                }).detach();
                ++m_Running;
                return;
            } catch (const std::system_error&) {
            }
        }
        lock.unlock();
        // Refused here, at once: the connection is closed without a word.
        t_Refused = true;
        serve();
        t_Refused = false;
    }

    void shutdown() override
    {
        std::unique_lock lock(m_Mutex);
        m_Ended.wait(lock, [this] { return m_Running == 0; });
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Ended;
    int m_Running = 0;
};

class GuardedServer : public httplib::Server {
public:
    GuardedServer()
    {
        new_task_queue = [] { return new ConnectionThreads; };
    }

    void Stop()
    {
        m_Stopping = true;
        stop();
    }

    /// The library listens with a queue of five, so that a burst of clients would have the rest retry for seconds.
    void WidenQueue() { ::listen(svr_sock_, SOMAXCONN); }

private:
    bool process_and_close_socket(socket_t socket) override
    {
        bool served = false;
        if (!t_Refused) {
            DeadlineStream stream(socket, m_Stopping);
            for (int left = KeepAliveRequests; left > 0 && !m_Stopping; --left) {
                stream.StartWaiting();
                if (left < KeepAliveRequests && !stream.AwaitRequest())
                    break;
                stream.BeginRequest();
                bool closed = false;
                served = process_request(stream, left == 1, closed, nullptr);
                stream.EndWaiting();
                if (!served || closed)
                    break;
            }
            stream.EndWaiting();
        }
        ::shutdown(socket, SHUT_RDWR);
        close(socket);
        return served;
    }

    std::atomic<bool> m_Stopping = false;
};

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

    GuardedServer server;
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
    server.WidenQueue();

    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { Application::RequestQuit(); });
    const std::jthread watcher([&](std::stop_token ended) {
        while (!ended.stop_requested() && !(Application::IsQuitRequested() && server.is_running()))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        server.Stop();
    });
    Log::Info("Listening on http://{}:{}", Host, port);
    return server.listen_after_bind() ? 0 : 1;
}

} // namespace Engine::Server
