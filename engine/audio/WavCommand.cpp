#include "engine/audio/AudioClip.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Commands.h"

namespace Engine {
namespace {

bool Write(const AudioClip& clip, const Path& file)
{
    if (Files::Replace(file, clip.Synthesiser()().ToWav()))
        return true;
    Log::Error("Cannot write {}: {}", file.string(), Files::LastError());
    return false;
}

int WriteWav(const Commands::Arguments& arguments)
{
    if (arguments.size() != 2) {
        Log::Error("Usage: wav NAME FILE, or wav --all FOLDER");
        return 2;
    }
    if (arguments[0] != "--all") {
        const Ref<AudioClip> clip = Assets::Load<AudioClip>(arguments[0]);
        return clip && Write(*clip, arguments[1]) ? 0 : 1;
    }
    for (const Ref<AudioClip>& clip : Assets::LoadAll<AudioClip>())
        if (!Write(*clip, Path(arguments[1]) / (clip->Name() + ".wav")))
            return 1;
    return 0;
}

} // namespace

CONTENT_COMMAND("wav", "NAME FILE | --all FOLDER: writes a sound or a piece of music as a WAV file", WriteWav);

} // namespace Engine
