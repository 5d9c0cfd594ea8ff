/*
 * Keeps one claim on audio focus in memory. Requests and Abandon share a helper that checks the
 * service before it touches the claim, so a throw leaves the earlier claim as it was.
 */
#include "services/audio/AudioFocus.h"

#include "engine/platform/Settings.h"
#include "services/StandIn.h"

namespace Services::AudioFocus {
namespace {

constexpr StandIn Arbiter("audioFocus", StandIn::Reach::Device);

bool s_Held = false;

// The result is Granted even when the gain is not `Gain`, though the claim is then cleared.
int Hold(bool held)
{
    Connect();
    s_Held = held;
    return Granted;
}

} // namespace

void Connect()
{
    if (!Arbiter.IsWorking())
        throw Unavailable("The audio service is unavailable");
}

int SystemLevel() { return Settings::GetInt(Arbiter.Key("systemLevel"), 34); }
int Request(int gain, Attributes) { return Hold(gain == Gain); }
int RequestForStream(int, int gain) { return Hold(gain == Gain); }
int Abandon() { return Hold(false); }
bool IsHeld() { return s_Held; }

} // namespace Services::AudioFocus
