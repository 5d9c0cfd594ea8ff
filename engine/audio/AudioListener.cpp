/*
 * Keeps the enabled listeners in the order they were enabled, so disabling the newest hands its
 * role back to the one before.
 */
#include "engine/audio/AudioListener.h"

#include "engine/content/Register.h"

namespace Engine {
namespace {

std::vector<Ref<AudioListener>> s_Enabled;

} // namespace

REGISTER(AudioListener);

Ref<AudioListener> AudioListener::Current() { return s_Enabled.empty() ? nullptr : s_Enabled.back(); }

void AudioListener::OnEnable() { s_Enabled.push_back(this); }

void AudioListener::OnDisable() { std::erase(s_Enabled, this); }

} // namespace Engine
