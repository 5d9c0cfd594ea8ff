/*
 * Judges the device by its screen, shader level and memory, and switches low quality on at start
 * for a weak Android tablet or a very weak Android phone. The checks only answer and log; Start
 * acts on them through PauseMenuUI. The remaining methods set the global values in Rendering
 * directly, without looking at the player's choice.
 */
#include "game/boot/quality/QualityEnforcer.h"

#include "engine/content/Register.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/render/Rendering.h"
#include "framework/utilities/Helper.h"
#include "game/ui/settings/PauseMenuUI.h"

#include <algorithm>

namespace Pelanor {
namespace {

constexpr int CapableShaderLevel = 50;

// A window says nothing about the machine behind it, so the display is that of a good phone unless it is described.
int DisplayWidth() { return Settings::GetInt("device.screenWidth", 1080); }
int DisplayHeight() { return Settings::GetInt("device.screenHeight", 1920); }
float DisplayDpi() { return Settings::GetFloat("device.dpi", 420); }

// Passes the condition through, so a check can log and return in one expression.
bool LogIf(bool condition, std::string_view line)
{
    if (condition)
        Log::Info(line);
    return condition;
}

} // namespace

REGISTER(QualityEnforcer);

bool QualityEnforcer::IsLowQualityTablet()
{
    const int width = DisplayWidth(), height = DisplayHeight();
    // Shorter side over longer, so orientation does not matter: 1536 by 2048 gives 0.75 and counts
    // as a tablet, 1080 by 1920 gives 0.56 and does not. The 1 prevents a division by zero.
    const float aspect = static_cast<float>(std::min(width, height)) / static_cast<float>(std::max({width, height, 1}));
    const bool isCapable = Device::GraphicsMemoryMb() >= 1024 && Device::ShaderLevel() >= CapableShaderLevel &&
                           Device::SystemMemoryMb() / 1000 >= 4;
    return LogIf(aspect >= TABLET_ASPECT_RATIO_THRESHOLD && width > 1200 && !isCapable, "Low Quality Tablet Device");
}

bool QualityEnforcer::IsLowQualityAndroid()
{
    // Missing any one of the three marks makes the device low quality.
    const bool isCapable =
        DisplayHeight() >= 1920 && DisplayDpi() >= 400 && Device::ShaderLevel() >= CapableShaderLevel;
    return LogIf(!isCapable, "Low Quality Android Device");
}

bool QualityEnforcer::IsVeryLowQualityAndroid()
{
    const bool isCapable =
        Device::ShaderLevel() >= CapableShaderLevel && DisplayDpi() >= 330 && Device::SystemMemoryMb() / 1024 >= 4;
    // Memory alone is not enough: a device with 3000 MB that passes every test of
    // IsLowQualityAndroid is not very low. In turn, 350 dpi with 6000 MB and a capable shader
    // level is low but not very low.
    return LogIf(IsLowQualityAndroid() && !isCapable, "Very Low Quality Android Device");
}

void QualityEnforcer::Start()
{
    // The player's choice is tested first, so a device that has one is never examined.
    if (PauseMenuUI::HasUserChangedQualitySettings() || !Helper::IsAndroid() ||
        !(IsLowQualityTablet() || IsVeryLowQualityAndroid()))
        return;
    Log::Info("Setting Quality to Low");
    PauseMenuUI::SetLowQuality(true);
}

void QualityEnforcer::ApplyResolution(float ratio)
{
    // Recorded on the first call only, so later ratios apply to the original size and do not
    // compound.
    if (!std::exchange(HasUpdatedWidthHeight, true)) {
        OriginalWidth = Screen::Width();
        OriginalHeight = Screen::Height();
    }
    // Full size is already in effect. A ratio of 1 after a smaller one still goes through, to
    // restore it.
    if (ratio >= 1 && Rendering::ResolutionScale == 1)
        return;
    // Used for the log line only, capped at the original: 0.5 of 1080 by 1920 reports 540x960.
    const int width = std::min(static_cast<int>(static_cast<float>(OriginalWidth) * ratio), OriginalWidth);
    const int height = std::min(static_cast<int>(static_cast<float>(OriginalHeight) * ratio), OriginalHeight);
    Rendering::ResolutionScale = std::clamp(ratio, 0.0f, 1.0f);
    Log::Info("Current resolution: {}x{}", width, height);
}

void QualityEnforcer::SetRenderScale(float scale)
{
    // Unlike the resolution ratio, this may exceed 1: 5 becomes 2, and 0 becomes 0.1.
    Rendering::RenderScale = Math::Clamp(scale, 0.1f, 2.0f);
    Log::Info("Render scale set to: {}", Rendering::RenderScale);
}

void QualityEnforcer::SetupLowQuality()
{
    Log::Info("Forcing Quality to Low");
    Rendering::Quality = QualityLevel::Low;
}

} // namespace Pelanor
