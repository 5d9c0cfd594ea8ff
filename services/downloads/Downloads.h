#pragma once

#include "engine/core/Files.h"
#include "services/Prelude.h"
#include "services/downloads/ContentLabel.h"

namespace Services {

/// A question about a size, or a download, under way. Dropping it leaves it running.
struct DownloadOperation {
    bool IsDone = false;
    bool Failed = false;
    std::string Error;
    /// What was missing from the device when it began.
    int64_t Size = 0;
    /// From 0 to 1.
    float Progress = 0;

    bool Succeeded() const { return IsDone && !Failed; }
};

/// `co_await Finished(Downloads::Start(label))`.
Wait Finished(std::shared_ptr<DownloadOperation> operation);

/// Content that is fetched on first need and then kept. A key is a pack's label or a scene's name; a scene that is in
/// no pack ships with the game, and anything else fails. Every operation ends, and never in the frame that began it.
namespace Downloads {

/// Reads the catalogue of packs, at once; later calls do nothing. The other operations do it when they must.
void Initialize();
/// The catalogue is on the device, so this also works offline.
std::shared_ptr<DownloadOperation> GetSize(std::string_view key);
/// Asking again for a pack that is on its way joins that download.
std::shared_ptr<DownloadOperation> Start(std::string_view key);
bool IsOnDevice(std::string_view key);

Path CacheFolder();
bool ClearCache();

} // namespace Downloads
} // namespace Services
