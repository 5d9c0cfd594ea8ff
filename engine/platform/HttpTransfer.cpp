/*
 * Carries out one HTTP request with libcurl on the calling thread. Perform turns the request into
 * curl options, Drive pumps the transfer, and the two callbacks fill the response as data arrives.
 * `aborted` and `progress` are atomic so that another thread can use them meanwhile; the response
 * is plain data, to be read once Perform has returned. A failed transfer replaces the whole
 * response, so no partial body or headers remain.
 */
#include "engine/platform/HttpTransfer.h"

#include "engine/core/Strings.h"

#include <curl/curl.h>

namespace Engine {
namespace {

constexpr size_t LargestBody = 512 << 20;

size_t ReceiveBody(char* data, size_t, size_t size, void* context)
{
    std::string& body = static_cast<WebResponse*>(context)->body;
    // Returning anything but `size` makes curl stop with a write error. The chunk that crosses the
    // limit is already appended by then, but Perform discards the body.
    return body.append(data, size).size() <= LargestBody ? size : 0;
}

size_t ReceiveHeader(char* data, size_t, size_t size, void* context)
{
    WebHeaders& headers = static_cast<WebResponse*>(context)->headers;
    const std::string_view line(data, size);
    // Each response in a chain of redirects starts with a status line, so clearing here keeps only
    // the last one's headers.
    if (line.starts_with("HTTP/"))
        headers.clear();
    else if (const size_t colon = line.find(':'); colon != line.npos)
        headers[line.substr(0, colon)] = Strings::Trim(line.substr(colon + 1));
    return size;
}

/// Polls in short steps, because a plain blocking transfer notices an abort only once a second.
CURLcode Drive(CURL* curl, HttpTransfer& transfer)
{
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    curl_multi_add_handle(multi.get(), curl);
    int running = 1;
    while (!transfer.aborted && curl_multi_perform(multi.get(), &running) == CURLM_OK && running) {
        curl_off_t length = 0;
        // The length is -1 when the server gives none, and progress then stays as it was. With 256
        // of 1024 bytes it is 0.25.
        if (curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length > 0)
            transfer.progress = std::min(1.0f, static_cast<float>(transfer.response.body.size()) / length);
        // Wakes on network activity or after 20 ms, which bounds how long an abort goes unnoticed.
        curl_multi_poll(multi.get(), nullptr, 0, 20, nullptr);
    }
    // No message means that the loop ended before the transfer did, and this counts as aborted.
    const CURLMsg* message = curl_multi_info_read(multi.get(), &running);
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    // The easy handle must leave the multi handle before either is cleaned up.
    curl_multi_remove_handle(multi.get(), curl);
    return result;
}

} // namespace

void HttpTransfer::Perform()
{
    // A static local is initialised once, even when several threads arrive together.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    // The empty "Expect:" stops curl from adding that header and waiting for a go-ahead before
    // larger uploads. It also gives the list its head, which later appends leave unchanged.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(curl_slist_append(nullptr, "Expect:"),
                                                                        curl_slist_free_all);
    for (const auto& [name, value] : request.headers) {
        const std::string line = name + ": " + value;
        // A line break inside a header would begin another header, so the request ends before
        // anything is sent.
        if (line.find_first_of("\r\n") != line.npos) {
            response.error = "Invalid header";
            return;
        }
        curl_slist_append(headers.get(), line.c_str());
    }

    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began on https may not be redirected to plain http.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("http:") ? "http,https" : "https");
    // A redirect would hand our own headers, which may hold keys, to another host.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, request.headers.empty() ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 8L);
    // Keeps curl from using signals for timeouts, which do not suit background threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Rounded up because 0 means no limit to curl: 0.0004 seconds becomes 1 ms.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(request.timeout * 1000)));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, ReceiveBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, ReceiveHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response);
    if (request.url.starts_with("http://127.0.0.1:") || request.url.starts_with("http://localhost:"))
        curl_easy_setopt(curl, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    if (request.method == "HEAD") {
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    } else if (request.method != "GET") {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // The explicit size lets the body contain zero bytes. curl does not copy the body, so
        // `request` must stay unchanged until Drive returns.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }

    const CURLcode result = Drive(curl, *this);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // An HTTP error such as 404 is still a completed transfer: it sets the status and no error.
    if (result == CURLE_OK)
        response.status = static_cast<int>(status);
    else if (result == CURLE_OPERATION_TIMEDOUT)
        response = {.error = std::string(TimeoutError)};
    else
        response = {.error = result == CURLE_COULDNT_RESOLVE_HOST ? std::string(UnreachableError)
                                                                  : curl_easy_strerror(result)};
}

} // namespace Engine
