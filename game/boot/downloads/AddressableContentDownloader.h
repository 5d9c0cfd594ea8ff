#pragma once

#include "engine/text/LocalizedString.h"
#include "game/Prelude.h"

#include <set>

namespace Services {
struct DownloadOperation;
}

namespace Pelanor {

using OnDownloadStarted = Callback<int64_t /*totalDownloadSize*/>;
using OnDownloadProgress = Callback<int64_t /*downloadedSize*/>;
using OnDownloadSuccess = Callback<bool /*wasAlreadyDownloaded*/>;

/// Fetches content that does not ship with the game. A key is a pack's label or a scene's name. Only the download
/// that was started last calls back.
class AddressableContentDownloader : public Component {
    ENGINE_TYPE(AddressableContentDownloader, Component)

public:
    static inline Ref<AddressableContentDownloader> Instance;

    /// Never gives up: a failure shows an alert whose button tries again.
    RoutineHandle StartMandatoryDownload(std::string key, OnDownloadStarted started, OnDownloadProgress progress,
                                         OnDownloadSuccess success);
    RoutineHandle StartDownload(std::string key, OnDownloadStarted started, OnDownloadProgress progress,
                                OnDownloadSuccess success, Action failed);
    /// The bytes still to fetch. A failed query calls `onFailed` if there is one, and otherwise answers 0.
    void GetDownloadSize(std::string key, Callback<int64_t> onResult, Action onFailed = {});

    bool IsContentDownloaded(const std::string& key) const { return _isContentDownloaded.contains(key); }
    bool IsDownloading(const std::string& key) const { return _downloadHandles.contains(key); }
    void StopAllPreviousDownloads();
    static void ClearCache();

    LocalizedString LocalizedNoInternetTitle, LocalizedNoInternetMsg;
    LocalizedString LocalizedDownloadFailedTitle, LocalizedDownloadFailedMsg;
    LocalizedString LocalizedTryAgainText;

private:
    struct Request {
        std::string key;
        bool mandatory = false;
        OnDownloadStarted started;
        OnDownloadProgress progress;
        OnDownloadSuccess success;
        Action failed;
    };

    void OnCreate() override;

    RoutineHandle Run(Request request);
    Routine StartDownload_Internal(Request request);
    Task<bool> DownloadContent(Request request, int64_t size);
    Task<std::optional<int64_t>> QuerySize(std::string key);
    Routine AskToRetry();
    bool IsCurrent(const Request& request) const { return request.key == _currentDownloadingAsset; }

    std::set<std::string> _isContentDownloaded;
    OrderedMap<std::string, std::shared_ptr<Services::DownloadOperation>> _downloadHandles;
    std::vector<RoutineHandle> _downloadRoutines;
    // No shared "current download completed" flag: a newer download would release an older mandatory caller
    // early, or hold it for ever. Each download awaits its own result instead.
    std::string _currentDownloadingAsset;
};

} // namespace Pelanor
