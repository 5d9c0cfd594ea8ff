#pragma once

#include "engine/audio/Mixer.h"

namespace Engine {

/// Renders what the device would play, for headless runs that cannot hear it: the setting `audio.record` names a WAV
/// file, written on shutdown with the levels of each second beside it (FILE.levels.txt). `audio.recordSeconds` bounds
/// its length (180 by default). Both are read once, on the first frame.
namespace MixRecorder {

bool IsOn();
/// Adds a voice's part of the frames that the clock ran through, from `from` to `to` seconds into its clip.
void Add(const Playback& playback, double from, double to, float gain, float pan, size_t first, size_t last);
/// What has been recorded so far.
const Samples& Recording();
/// Writes the file, if there is one to write, and forgets the recording.
void Finish();

} // namespace MixRecorder
} // namespace Engine
