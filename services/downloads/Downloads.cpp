/*
 * Simulates downloading content packs. A key is resolved to a pack, the pack is compared with its
 * cache file, and if that differs, a routine advances the operation's progress frame by frame
 * before it writes the archive. `s_Transfers` holds the running operations by pack name, so that
 * repeated requests share one. Callers follow an operation by polling it or by awaiting Finished.
 */
#include "services/downloads/Downloads.h"

#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "services/StandIn.h"
#include "services/downloads/ContentPack.h"

namespace Services {

Wait Finished(std::shared_ptr<DownloadOperation> operation)
{
    return Until([operation] { return operation->IsDone; });
}

namespace Downloads {
namespace {

using Operation = std::shared_ptr<DownloadOperation>;

constexpr StandIn Server("downloads", StandIn::Reach::Network, 0.2f);
constexpr float TimeOut = 10;
/// How far a failing server gets before the connection breaks.
constexpr float BreakingPoint = 0.4f;

OrderedMap<std::string, Operation> s_Transfers;
std::optional<std::vector<Ref<ContentPack>>> s_Catalogue;

Ref<ContentPack> PackOf(std::string_view key)
{
    if (key.empty())
        return nullptr;
    // A label is tried before a scene name, so a key that is both means the labelled pack.
    if (const Ref<ContentPack> labelled = Assets::TryLoad<ContentPack>(key))
        return labelled;
    Initialize();
    for (const Ref<ContentPack>& pack : *s_Catalogue)
        if (pack->Holds(key))
            return pack;
    return nullptr;
}

Path CacheFile(const ContentPack& pack) { return CacheFolder() / (pack.Name() + ".pack"); }

/// A cached pack that is damaged or from another version counts as missing.
bool IsCached(const ContentPack& pack)
{
    // The whole text is compared. A file that cannot be read gives no value, which never equals an
    // archive, not even an empty one.
    return pack.IsPreinstalled() || Settings::GetBool(Server.Key("preinstalled")) ||
           Files::Read(CacheFile(pack)) == pack.Archive();
}

void Finish(DownloadOperation& operation, std::string error)
{
    operation.IsDone = true;
    operation.Failed = !error.empty();
    operation.Error = std::move(error);
    if (!operation.Failed)
        operation.Progress = 1;
}

/// Gives the error, if any.
Task<std::string> Receive(Ref<ContentPack> pack, Operation operation)
{
    // An absent server costs the caller the full 10 seconds, with progress still at 0.
    if (Server.IsAbsent()) {
        co_await RealSeconds(TimeOut);
        co_return "Request timeout";
    }
    co_await RealSeconds(Server.Delay());

    // The floor keeps a rate of zero or less from stalling the loop for good.
    const float bytesPerSecond =
        std::max(Settings::GetFloat(Server.Key("megabytesPerSecond"), 8), 0.001f) * 1024 * 1024;
    while (operation->Progress < 1) {
        if (!Application::IsNetworkReachable())
            co_return "The network is unreachable";
        // At 8 megabytes per second, a frame of 0.05 seconds brings 0.4 megabytes, which is 0.025
        // of a pack of 16; that download takes about 40 frames.
        const float received = bytesPerSecond * Time::UnscaledDelta() / static_cast<float>(operation->Size);
        // The step is tested before it is added, so a failing server never shows progress beyond
        // 0.4.
        if (Server.IsFailing() && operation->Progress + received > BreakingPoint)
            co_return "The connection was lost";
        operation->Progress = std::min(operation->Progress + received, 1.0f);
        co_await NextFrame();
    }
    // The file is written only after the last step, so a broken download keeps nothing and the
    // next attempt starts from 0.
    co_return Files::Replace(CacheFile(*pack), pack->Archive()) ? "" : Files::LastError();
}

Routine Transfer(Ref<ContentPack> pack, Operation operation)
{
    // The entry goes whether the transfer succeeded or failed, so a later Start can try again.
    // Callers keep their operation through the shared pointer.
    Finish(*operation, co_await Receive(pack, operation));
    s_Transfers.erase(pack->Name());
}

} // namespace

void Initialize()
{
    // The optional tells a catalogue not yet loaded from one that is loaded but empty.
    if (!s_Catalogue)
        s_Catalogue = Assets::LoadAll<ContentPack>();
}

Operation GetSize(std::string_view key)
{
    const Operation operation = std::make_shared<DownloadOperation>();
    const Ref<ContentPack> pack = PackOf(key);
    operation->Size = pack && !IsCached(*pack) ? pack->Size() : 0;
    // A scene in no pack is a success of size 0, and only a key that matches neither is an error.
    const std::string error = pack || Scenes::Exists(key) ? "" : fmt::format("No content has the key '{}'", key);
    Routines::CallAfterFrames(1, {Owner::Process(), [operation, error] { Finish(*operation, error); }});
    return operation;
}

Operation Start(std::string_view key)
{
    const Ref<ContentPack> pack = PackOf(key);
    // With nothing to transfer, GetSize supplies the right ending: success for a cached pack or a
    // loose scene, an error for an unknown key.
    if (!pack || IsCached(*pack))
        return GetSize(key);
    // The lookup goes by the pack's name, so a label and a scene of the same pack join the same
    // download.
    if (const Operation* running = s_Transfers.Find(pack->Name()))
        return *running;

    // The entry must exist before the routine starts, since the routine removes it at its end.
    const Operation operation = s_Transfers[pack->Name()] = std::make_shared<DownloadOperation>();
    operation->Size = pack->Size();
    Routines::Start(Owner::Process(), Transfer(pack, operation));
    return operation;
}

bool IsOnDevice(std::string_view key)
{
    const Ref<ContentPack> pack = PackOf(key);
    return pack ? IsCached(*pack) : Scenes::Exists(key);
}

Path CacheFolder() { return Application::DataFolder() / "downloads"; }

bool ClearCache() { return Files::Remove(CacheFolder()); }

} // namespace Downloads
} // namespace Services
