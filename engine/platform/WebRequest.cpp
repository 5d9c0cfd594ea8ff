/*
 * Sends web requests and delivers their answers on the frame loop. Send only queues an operation;
 * DeliverWebAnswers polls the queue, and the first poll either asks a local handler whose prefix
 * fits the address or hands the transfer to a background task. Both ways end in Finish, after
 * which the callback runs and the operation leaves the queue. Route picks a handler by the path
 * alone and serves the local server address too.
 */
#include "engine/platform/WebRequest.h"

#include "engine/core/Encoding.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Background.h"
#include "engine/platform/HttpTransfer.h"
#include "engine/platform/Settings.h"

#include <map>

namespace Engine {
namespace {

using Handlers = std::map<std::string, Web::Handler>;

// Built on first use, so that handlers can be added during static initialization, whatever the
// order of the files.
Handlers& LocalHandlers()
{
    static Handlers handlers{{"local://server/", Web::Route}};
    return handlers;
}

Handlers& Routes()
{
    static Handlers routes;
    return routes;
}

Web::Handler FindHandler(const Handlers& handlers, std::string_view address)
{
    // Of two prefixes that both match, the longer sorts later.
    for (auto entry = handlers.rbegin(); entry != handlers.rend(); ++entry) {
        // For "/a/b/c", "/a/b/" is met before "/a/". An empty handler is passed over, so a shorter
        // prefix can still match.
        if (entry->second && address.starts_with(entry->first))
            return entry->second;
    }
    return {};
}

// A handler that throws looks to the caller like a server that failed; the logged error also fails
// a headless run.
WebResponse Answer(const Web::Handler& handler, const WebRequest& request)
{
    try {
        return handler(request);
    } catch (const std::exception& error) {
        Log::Error("Answering {} failed: {}", request.UrlPath(), error.what());
        return {.status = 500};
    }
}

std::string FindHeader(const WebHeaders& headers, std::string_view name)
{
    for (const auto& [key, value] : headers) {
        if (Strings::EqualsIgnoreCase(key, name))
            return value;
    }
    return {};
}

std::string StatusLine(int status)
{
    static const OrderedMap<int, std::string> Reasons = {
        {400, "Bad Request"},       {401, "Unauthorized"},          {403, "Forbidden"},   {404, "Not Found"},
        {429, "Too Many Requests"}, {500, "Internal Server Error"}, {502, "Bad Gateway"}, {503, "Service Unavailable"}};
    // A status without a listed reason leaves a trailing space, which Trim removes.
    return Strings::Trim(fmt::format("HTTP/1.1 {} {}", status, Reasons.ValueOr(status)));
}

class SentRequest final : public WebOperation {
public:
    SentRequest(const WebRequest& request, Callback<const WebResponse&> done) : done(done)
    {
        m_Transfer->request = request;
    }

    void Abort() override
    {
        // Tells the transfer, which may be running on another thread, and finishes here without
        // waiting for it. If the request is still queued, its callback gets this error at the next
        // delivery.
        m_Transfer->aborted = true;
        Finish({.error = "Request aborted"});
    }

    float Progress() const override
    {
        if (IsDone)
            return 1;
        return m_Answer ? Math::InverseLerp(0, m_Answer->delay, Elapsed()) : m_Transfer->progress.load();
    }

    void Poll()
    {
        if (!IsDone && !std::exchange(m_Started, true))
            Start();
        if (!m_Answer)
            return;
        // A local answer due after 5 seconds with a timeout of 2 becomes a timeout error at 2
        // seconds, counted from Send.
        const float timeout = m_Transfer->request.timeout;
        if (timeout > 0 && m_Answer->delay > timeout && Elapsed() >= timeout)
            Finish({.error = std::string(TimeoutError)});
        else if (Elapsed() >= m_Answer->delay)
            Finish(std::move(*m_Answer));
    }

    const Callback<const WebResponse&> done;

private:
    float Elapsed() const { return static_cast<float>(Time::Real() - m_SentAt); }

    void Start()
    {
        const WebRequest& request = m_Transfer->request;
        if (!Application::IsNetworkReachable()) {
            Finish({.error = std::string(UnreachableError)});
        } else if (const Web::Handler handler = FindHandler(LocalHandlers(), request.url)) {
            m_Answer = Answer(handler, request);
            m_Answer->delay += Settings::GetFloat("network.delay");
        } else {
            // The task shares ownership of the transfer and does not touch this object, which may
            // be gone before it ends; the callback that does use it is tied to m_Lifetime.
            Background::Run([transfer = m_Transfer] { transfer->Perform(); },
                            {&m_Lifetime, [this] { Finish(std::move(m_Transfer->response)); }});
        }
    }

    void Finish(WebResponse response)
    {
        // The first outcome stays: a transfer that ends after an abort changes nothing.
        if (std::exchange(IsDone, true))
            return;
        Response = std::move(response);
        if (!Response.Succeeded() && Response.error.empty())
            Response.error = Response.status == 0 ? "Cannot connect to destination host" : StatusLine(Response.status);
    }

    Lifetime m_Lifetime;
    const std::shared_ptr<HttpTransfer> m_Transfer = std::make_shared<HttpTransfer>();
    const double m_SentAt = Time::Real();
    bool m_Started = false;
    /// A stand-in's answer, held back until it is due.
    std::optional<WebResponse> m_Answer;
};

std::vector<std::shared_ptr<SentRequest>> s_Operations;

void DeliverWebAnswers()
{
    std::vector<std::shared_ptr<SentRequest>> waiting;
    // The queue is emptied first, since callbacks may send new requests while this loop runs.
    // Those collect in s_Operations, and the waiting ones go back in front of them, which keeps
    // the order of sending.
    for (const auto& operation : std::exchange(s_Operations, {})) {
        operation->Poll();
        if (operation->IsDone)
            Loop::Guarded(nullptr, [&] { operation->done(operation->Response); });
        else
            waiting.push_back(operation);
    }
    s_Operations.insert(s_Operations.begin(), waiting.begin(), waiting.end());
}

void AbortWebRequests()
{
    // Taken off the queue, these never reach their callbacks.
    for (const auto& operation : std::exchange(s_Operations, {}))
        operation->Abort();
}

// Takes the request by value, as the coroutine can outlive the object that Fetch was called on.
Task<WebResponse> FetchCopy(WebRequest request)
{
    struct AbortOnExit {
        // Stops the request if the coroutine is destroyed while waiting; after a normal end,
        // Finish ignores it.
        ~AbortOnExit() { operation->Abort(); }
        std::shared_ptr<WebOperation> operation;
    } const sent{request.Send()};
    co_await Finished(sent.operation);
    co_return sent.operation->Response;
}

} // namespace

LOOP_SYSTEM(Begin, DeliverWebAnswers, -40);
LOOP_SYSTEM(Shutdown, AbortWebRequests, 1000);

bool WebResponse::TimedOut() const { return error == TimeoutError; }
std::string WebResponse::Header(std::string_view name) const { return FindHeader(headers, name); }

WebRequest WebRequest::Get(std::string url) { return {.url = std::move(url)}; }
WebRequest WebRequest::Post(std::string url, std::string body, std::string contentType)
{
    return {"POST", std::move(url), std::move(body), {{"Content-Type", std::move(contentType)}}};
}
std::shared_ptr<WebOperation> WebRequest::Send(Callback<const WebResponse&> done) const
{
    return s_Operations.emplace_back(std::make_shared<SentRequest>(*this, done));
}
Task<WebResponse> WebRequest::Fetch() const { return FetchCopy(*this); }
std::string WebRequest::Header(std::string_view name) const { return FindHeader(headers, name); }

std::string WebRequest::UrlPath() const
{
    const std::string address = url.substr(0, url.find_first_of("?#"));
    const size_t scheme = address.find("://");
    const size_t start = address.find('/', scheme == address.npos ? 0 : scheme + 3);
    return start == address.npos ? "/" : address.substr(start);
}

std::string WebRequest::Query(std::string_view name) const
{
    const size_t start = url.find('?');
    if (start == url.npos)
        return {};
    const std::string prefix = std::string(name) + '=';
    for (const std::string& parameter : Strings::Split(url.substr(start + 1), '&')) {
        // Plus signs become spaces before unescaping, so that an escaped one survives: "a%2Bb+c"
        // gives "a+b c".
        if (parameter.starts_with(prefix))
            return Encoding::UnescapeUrl(Strings::Replace(parameter.substr(prefix.size()), "+", " "));
    }
    return {};
}

Wait Finished(std::shared_ptr<WebOperation> operation)
{
    return Until([operation] { return operation->IsDone; });
}

bool Web::AnswerLocally(std::string prefix, Handler handler)
{
    LocalHandlers()[std::move(prefix)] = std::move(handler);
    return true;
}

bool Web::AddRoute(std::string prefix, Handler handler)
{
    Routes()[std::move(prefix)] = std::move(handler);
    return true;
}

WebResponse Web::Route(const WebRequest& request)
{
    const Handler handler = FindHandler(Routes(), request.UrlPath());
    return handler ? Answer(handler, request) : WebResponse{.status = 404};
}

} // namespace Engine
