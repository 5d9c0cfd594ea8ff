#pragma once

#include <stdexcept>

/// The phone's arbiter of which app is heard. A desktop always mixes, so the stand-in only keeps the claim.
namespace Services::AudioFocus {

/// Thrown by every call while the service is absent or failing.
struct Unavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr int Granted = 1;
inline constexpr int Gain = 1;
inline constexpr int MusicStream = 3;

struct Attributes {
    int usage = 0;
    int contentType = 0;
};

void Connect();
/// The version of the system's interface; the setting `audioFocus.systemLevel`.
int SystemLevel();
int Request(int gain, Attributes attributes);
/// For systems below level 26.
int RequestForStream(int stream, int gain);
int Abandon();
bool IsHeld();

} // namespace Services::AudioFocus
