/*
 * Starts the real server as a process and crowds it with clients that never finish their requests,
 * to check that others are still answered. The Server fixture finds the port in the server's
 * output, and Client speaks to it over a raw socket, because a proper HTTP client could not stop
 * halfway through a head. ExpectHealth is the probe that both tests use while the slow connections
 * are held open.
 */
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Process.h"

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace Engine;

namespace {

/// A client on a plain socket, which sends what it likes when it likes.
class Client {
public:
    explicit Client(uint16_t port) : m_Socket(socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        // A failed connection is remembered, not reported here; it surfaces as false from Send.
        m_Connected = connect(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        // What the server must do, it must do in this time.
        const timeval wait{.tv_sec = 8, .tv_usec = 0};
        setsockopt(m_Socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    }
    // The destructor closes the socket, so a copy would close the same descriptor twice.
    Client(const Client&) = delete;
    ~Client() { close(m_Socket); }

    bool Send(std::string_view text) const
    {
        // Without MSG_NOSIGNAL, writing to a connection the server has cut would raise SIGPIPE and
        // end the whole test. A partial send counts as failure.
        return m_Connected && send(m_Socket, text.data(), text.size(), MSG_NOSIGNAL) == ssize_t(text.size());
    }

    /// Everything until the server closes; nothing if it is still open when the wait is over.
    std::optional<std::string> ReadToEnd() const
    {
        std::string all;
        char buffer[4096];
        for (;;) {
            const ssize_t count = recv(m_Socket, buffer, sizeof buffer, 0);
            if (count == 0)
                return all;
            // A reset also means that the server has closed, so what came before it is returned. A
            // timeout is another error and gives nothing. The wait applies to each recv, not to
            // the whole answer.
            if (count < 0)
                return errno == ECONNRESET ? std::optional(all) : std::nullopt;
            all.append(buffer, count);
        }
    }

private:
    int m_Socket;
    bool m_Connected = false;
};

class Server : public testing::Test {
protected:
    Server()
    {
        EXPECT_TRUE(server.WaitForOutput("Listening on ")) << server.Output();
        const std::string output = server.Output();
        // Takes what follows the last colon, so an output ending in ":40213" and a line break
        // gives 40213. Text that is no number gives 0.
        port = Numbers::Parse<uint16_t>(Engine::Strings::Trim(output.substr(output.rfind(':') + 1))).value_or(0);
    }

    void ExpectHealth() const
    {
        const Client health(port);
        // Asks the server to close after answering, since ReadToEnd returns its text only once the
        // connection ends.
        ASSERT_TRUE(health.Send("GET /health HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n"));
        const std::optional<std::string> answer = health.ReadToEnd();
        ASSERT_TRUE(answer) << "no answer while the slow clients stall";
        EXPECT_THAT(*answer, testing::AllOf(testing::StartsWith("HTTP/1.1 200"), testing::EndsWith("ok")));
    }

    // Must be declared before the process, which takes its path; members are destroyed in reverse,
    // so the folder also outlasts the process.
    const ScratchFolder data;
    Process server{{"pelanor-server", "--port", "0", "--data-dir", data.path}};
    uint16_t port = 0;
};

TEST_F(Server, ClientsThatTrickleTheirRequestsHoldUpNobodyAndAreCutOff)
{

    // Forty clients each send a header line every second, more than the server has workers.
    std::vector<std::unique_ptr<Client>> slow;
    for (int i = 0; i < 40; ++i) {
        slow.push_back(std::make_unique<Client>(port));
        ASSERT_TRUE(slow.back()->Send("POST /health HTTP/1.1\r\n"));
    }
    std::atomic<bool> trickling = true;
    // Declared after the clients and the flag it refers to, so it is joined before they go. If an
    // assertion leaves the test early, the flag stays set and the limit of 20 lines ends the loop.
    std::jthread trickle([&] {
        for (int line = 0; trickling && line < 20; ++line) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            for (const auto& client : slow)
                client->Send(fmt::format("X-Line-{}: {}\r\n", line, line));
        }
    });

    std::this_thread::sleep_for(std::chrono::seconds(1));
    for (int i = 0; i < 3; ++i)
        ExpectHealth();

    // Their requests' deadline passes long before their heads end: each is closed, with at most an error.
    for (const auto& client : slow) {
        const std::optional<std::string> answer = client->ReadToEnd();
        ASSERT_TRUE(answer) << "a trickling client still holds its connection";
        EXPECT_THAT(*answer, testing::Not(testing::HasSubstr(" 200 ")));
    }
    trickling = false;

    server.Signal(SIGTERM);
    EXPECT_EQ(server.Wait(), 0);
}

TEST_F(Server, MoreStalledClientsThanItServesAtOnceMakeRoomForANewcomer)
{
    // Holding the clients here keeps their sockets open; a Client that went out of scope would
    // free its place on the server.
    std::vector<std::unique_ptr<Client>> stalled;
    for (int i = 0; i < 400; ++i) {
        stalled.push_back(std::make_unique<Client>(port));
        ASSERT_TRUE(stalled.back()->Send("GET /health HTTP/1.1\r\n"));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ExpectHealth();
}

} // namespace
