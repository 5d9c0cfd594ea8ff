#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Loop.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

using WebHeaders = OrderedMap<std::string, std::string>;

struct WebResponse {
    enum class Result { Success, ConnectionError, ProtocolError };

    /// The HTTP status, or 0 when nothing answered.
    int status = 0;
    std::string body;
    WebHeaders headers;
    /// Empty on success. Otherwise "Request timeout", "Request aborted", "HTTP/1.1 404 Not Found" and the like.
    std::string error;
    /// For local handlers: the real seconds that the answer takes to arrive.
    float delay = 0;

    bool Succeeded() const { return GetResult() == Result::Success; }
    Result GetResult() const
    {
        return status == 0 ? Result::ConnectionError : status >= 400 ? Result::ProtocolError : Result::Success;
    }
    bool TimedOut() const;
    /// By name in any case; empty when it is missing.
    std::string Header(std::string_view name) const;
};

/// A request under way. Dropping it leaves the request running.
class WebOperation {
public:
    virtual ~WebOperation() = default;

    /// Ends it at once as a connection error; the callback follows in the next frame.
    virtual void Abort() = 0;
    /// How much of the answer has arrived, from 0 to 1.
    virtual float Progress() const = 0;

    bool IsDone = false;
    WebResponse Response;
};

/// An HTTP request. Its answer always comes in a later frame, on the main thread.
struct WebRequest {
    std::string method = "GET";
    std::string url;
    std::string body;
    WebHeaders headers;
    /// In real seconds; 0 waits for ever.
    float timeout = 0;

    static WebRequest Get(std::string url);
    static WebRequest Post(std::string url, std::string body, std::string contentType = "application/json");

    std::shared_ptr<WebOperation> Send(Callback<const WebResponse&> done = {}) const;
    /// `WebResponse response = co_await request.Fetch();`. Stopping the routine aborts the request.
    Task<WebResponse> Fetch() const;

    // For handlers
    std::string Header(std::string_view name) const;
    /// The address after its host and before any query, still escaped.
    std::string UrlPath() const;
    /// A query parameter, unescaped; empty when it is missing.
    std::string Query(std::string_view name) const;
};

/// `co_await Finished(request.Send())`.
Wait Finished(std::shared_ptr<WebOperation> operation);

/// Stand-ins for servers. An http(s) address that none of them answers goes to the network. The settings
/// `network.reachable` and `network.delay` cut off or slow every stand-in.
namespace Web {

using Handler = std::function<WebResponse(const WebRequest&)>;

/// Answers in this process every address that starts with `prefix`; the longest prefix wins. An empty handler removes
/// it.
bool AnswerLocally(std::string prefix, Handler handler);

/// Answers the paths that start with `prefix`, both in `pelanor-server` and in this process under `LocalOrigin`.
bool AddRoute(std::string prefix, Handler handler);
inline const std::string LocalOrigin = "local://server";
/// Passes a request to its route: 404 without one, 500 when it throws.
WebResponse Route(const WebRequest& request);

} // namespace Web
} // namespace Engine

/// `SERVER_ROUTE("/time", AnswerTime);` at namespace scope, with `WebResponse AnswerTime(const WebRequest&)`.
#define SERVER_ROUTE(prefix, handler) ENGINE_AT_STARTUP(::Engine::Web::AddRoute(prefix, handler))
