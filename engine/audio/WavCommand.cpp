/*
 * Adds two content commands that render clips offline: one writes them as WAV files, the other
 * prints measurements of them. Both run a clip's synthesiser afresh and work on the samples it
 * returns, so nothing is played. The measurements are gathered by folder first, because the
 * closing summary needs a class's figures together.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/Levels.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Commands.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

namespace Engine {
namespace {

// The first call fetches the synthesiser and the second runs it.
bool Write(const AudioClip& clip, const Path& file)
{
    if (Files::Replace(file, clip.Synthesiser()().ToWav()))
        return true;
    Log::Error("Cannot write {}: {}", file.string(), Files::LastError());
    return false;
}

// Exit codes: 0 when written, 1 when a clip is not found or a file cannot be written, 2 for wrong
// usage.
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
    // Stops at the first failure; files already written stay.
    for (const Ref<AudioClip>& clip : Assets::LoadAll<AudioClip>())
        if (!Write(*clip, Path(arguments[1]) / (clip->Name() + ".wav")))
            return 1;
    return 0;
}

/// The folder that a clip lies in: interface, combat, music and so on.
std::string ClassOf(const AudioClip& clip)
{
    const std::string path = clip.Path();
    // For "audio/combat/hit", end is 12 and start is 5, giving the 6 characters "combat". For
    // "ui/click" start is npos, and the unsigned length 2 - npos - 1 wraps round to 2, giving
    // "ui".
    const size_t end = path.rfind('/');
    const size_t start = end == std::string::npos ? end : path.rfind('/', end - 1);
    return end == std::string::npos ? "other"
                                    : path.substr(start == std::string::npos ? 0 : start + 1, end - start - 1);
}

int PrintLevels(const Commands::Arguments& arguments)
{
    // A map, so classes print in alphabetical order. A class gets its entry together with its
    // first clip, so no list here is empty.
    std::map<std::string, std::vector<std::pair<std::string, Levels>>> classes;
    for (const Ref<AudioClip>& clip : Assets::LoadAll<AudioClip>()) {
        // No arguments selects everything; otherwise a clip's name or its folder must match one
        // exactly.
        if (arguments.empty() || std::ranges::count(arguments, clip->Name()) ||
            std::ranges::count(arguments, ClassOf(*clip)))
            classes[ClassOf(*clip)].emplace_back(clip->Name(), AudioLevels::Measure(clip->Synthesiser()()));
    }
    std::printf("%-11s %-22s %7s %6s %7s %7s %5s %8s %6s %6s %7s\n", "class", "clip", "seconds", "peak", "rms", "loud",
                "full", "offset", "lead", "trail", "seam");
    for (auto& [name, clips] : classes) {
        for (const auto& [clip, levels] : clips)
            std::printf("%-11s %-22s %7.2f %6.3f %7.1f %7.1f %7.1f %5zu %8.4f %6.3f %6.3f %7.4f\n", name.c_str(),
                        clip.c_str(), levels.seconds, levels.peak, levels.rms, levels.loudness, levels.usual,
                        levels.fullScale, levels.offset, levels.leadingSilence, levels.trailingSilence, levels.seam);
    }
    std::printf("\n%-11s %5s %21s %21s %6s\n", "class", "clips", "loudness low/mid/high", "usual low/mid/high", "peak");
    for (auto& [name, clips] : classes) {
        // Lowest, middle and highest of one figure over the class. It relies on there being at
        // least one clip; of four values the middle is the third, since 4 / 2 is index 2.
        const auto spread = [&](auto field) {
            std::vector<double> values;
            for (const auto& entry : clips)
                values.push_back(field(entry.second));
            std::ranges::sort(values);
            return std::array{values.front(), values[values.size() / 2], values.back()};
        };
        const auto loudness = spread([](const Levels& levels) { return levels.loudness; });
        const auto usual = spread([](const Levels& levels) { return levels.usual; });
        const auto peak = spread([](const Levels& levels) { return levels.peak; });
        std::printf("%-11s %5zu %6.1f %6.1f %6.1f  %6.1f %6.1f %6.1f  %6.3f\n", name.c_str(), clips.size(), loudness[0],
                    loudness[1], loudness[2], usual[0], usual[1], usual[2], peak[2]);
    }
    return 0;
}

} // namespace

CONTENT_COMMAND("levels", "[NAME|FOLDER...]: measures sounds and music: length, peak, loudness, offset, silence, seam",
                PrintLevels);
CONTENT_COMMAND("wav", "NAME FILE | --all FOLDER: writes a sound or a piece of music as a WAV file", WriteWav);

} // namespace Engine
