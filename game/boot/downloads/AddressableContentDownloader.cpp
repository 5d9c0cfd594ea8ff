/*
 * Runs each download as a routine: ask for the size, fetch if there is anything to fetch, then
 * report. Both public start calls go through Run into StartDownload_Internal, which uses
 * QuerySize, DownloadContent and, for mandatory requests, AskToRetry. The routines share the key
 * of the latest request, which decides who may call back, and a map of running operations, so two
 * requests for one key follow the same operation. Finished keys are remembered, which spares them
 * another size query.
 */
#include "game/boot/downloads/AddressableContentDownloader.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/platform/Application.h"
#include "game/ui/popups/AlertWindow.h"
#include "services/downloads/Downloads.h"

namespace Pelanor {
namespace {
namespace Downloads = Services::Downloads;

/// Progress is reported each time it has grown by this factor.
constexpr float ReportGrowth = 1.1f;
} // namespace

REGISTER(AddressableContentDownloader, LocalizedNoInternetTitle, LocalizedNoInternetMsg, LocalizedDownloadFailedTitle,
         LocalizedDownloadFailedMsg, LocalizedTryAgainText);

void AddressableContentDownloader::OnCreate()
{
    if (!Instance)
        Instance = this;
}

RoutineHandle AddressableContentDownloader::StartMandatoryDownload(std::string key, OnDownloadStarted started,
                                                                   OnDownloadProgress progress,
                                                                   OnDownloadSuccess success)
{
    // No failure callback is needed: a mandatory request ends in success or keeps retrying.
    return Run({std::move(key), true, started, progress, success, {}});
}

RoutineHandle AddressableContentDownloader::StartDownload(std::string key, OnDownloadStarted started,
                                                          OnDownloadProgress progress, OnDownloadSuccess success,
                                                          Action failed)
{
    return Run({std::move(key), false, started, progress, success, failed});
}

RoutineHandle AddressableContentDownloader::Run(Request request)
{
    const RoutineHandle download = StartRoutine(StartDownload_Internal(std::move(request)));
    // Ended routines are dropped here, which leaves StopAllPreviousDownloads a short list.
    std::erase_if(_downloadRoutines, [](const RoutineHandle& routine) { return !routine.IsRunning(); });
    return _downloadRoutines.emplace_back(download);
}

void AddressableContentDownloader::StopAllPreviousDownloads()
{
    for (const RoutineHandle& routine : std::exchange(_downloadRoutines, {}))
        routine.Stop();
    // Forgetting the operations makes the next request for a key start a new one.
    _downloadHandles.clear();
}

void AddressableContentDownloader::ClearCache()
{
    if (Files::Exists(Downloads::CacheFolder()) && Downloads::ClearCache())
        Log::Info("Deleted {}", Downloads::CacheFolder().string());
}

void AddressableContentDownloader::GetDownloadSize(std::string key, Callback<int64_t> onResult, Action onFailed)
{
    StartRoutine([this, key, onResult, onFailed]() -> Routine {
        const std::optional<int64_t> size = co_await QuerySize(key);
        if (size || !onFailed)
            onResult(size.value_or(0));
        else
            onFailed();
    });
}

// Tells two cases apart: 0 means nothing is left to fetch, an empty result means the query failed.
Task<std::optional<int64_t>> AddressableContentDownloader::QuerySize(std::string key)
{
    if (IsContentDownloaded(key))
        co_return 0;
    const auto query = Downloads::GetSize(key);
    co_await Services::Finished(query);
    co_return query->Succeeded() ? std::optional(query->Size) : std::nullopt;
}

Routine AddressableContentDownloader::StartDownload_Internal(Request request)
{
    // Set before the first wait, so an older request for another key falls silent at once.
    _currentDownloadingAsset = request.key;
    const std::optional<int64_t> size = co_await QuerySize(request.key);

    // An empty size is neither equal to 0 nor greater than 0, so a failed query skips both
    // branches below and leaves this false.
    bool succeeded = size == 0;
    if (size > 0) {
        if (IsCurrent(request))
            request.started(*size);
        // An optional request leaves after one failed try; a mandatory one asks the player and
        // tries again until it succeeds.
        while (!(succeeded = co_await DownloadContent(request, *size)) && request.mandatory)
            co_await AskToRetry();
        if (succeeded && IsCurrent(request))
            _isContentDownloaded.insert(request.key);
    } else if (succeeded) {
        _isContentDownloaded.insert(request.key);
    }

    // Without a size, a level's load goes on all the same: the scene may well be there. Nor may it wait for ever
    // because another download has started since. An optional caller is told of a failed size query rather than
    // that its content is ready.
    if (request.mandatory || (succeeded && IsCurrent(request)))
        request.success(size.value_or(0) == 0);
    else if (IsCurrent(request))
        request.failed();
}

Task<bool> AddressableContentDownloader::DownloadContent(Request request, int64_t size)
{
    bool succeeded = false;
    if (Application::IsNetworkReachable()) {
        std::shared_ptr<Services::DownloadOperation>& held = _downloadHandles[request.key];
        if (!held)
            held = Downloads::Start(request.key);
        // An own share of the operation. The map entry may be erased during a wait, by
        // StopAllPreviousDownloads or by another request for this key, and the reference would
        // then dangle.
        const auto download = held;
        for (float reported = 0; !download->IsDone; co_await NextFrame()) {
            // After a report at 0.5, the next comes once progress is above 0.55. Skipping a report
            // still waits for the next frame, since the wait is the loop's step.
            if (!IsCurrent(request) || download->Progress <= reported * ReportGrowth)
                continue;
            reported = download->Progress;
            request.progress(Numbers::ToLong(reported * static_cast<float>(size)));
        }
        // Removed after failure as well, so that a retry starts a new operation instead of finding
        // the finished one.
        _downloadHandles.erase(request.key);
        succeeded = download->Succeeded();
    } else {
        Log::Info("[AddressableDownload] '{}': device offline — skipping fetch.", request.key);
    }
    if (!succeeded)
        Log::Info("{}: Download Failed", request.key);
    co_return succeeded;
}

Routine AddressableContentDownloader::AskToRetry()
{
    // Read once, so the title and the message agree even if the connection changes in between.
    const bool isOnline = Application::IsNetworkReachable();
    // Owns the alert's callback, which writes to a local variable of this routine and must not
    // outlive it.
    const Lifetime waiting;
    bool closed = false;
    AlertWindow::ShowMsg((isOnline ? LocalizedDownloadFailedMsg : LocalizedNoInternetMsg).Get(),
                         (isOnline ? LocalizedDownloadFailedTitle : LocalizedNoInternetTitle).Get(),
                         {&waiting, [&] { closed = true; }}, LocalizedTryAgainText.Get());
    co_await Until([&] { return closed; });
}

} // namespace Pelanor
