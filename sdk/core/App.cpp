/*
 * Keeps the player's language choice in the preferences, hosts routines on the one live App, and
 * works out the size and scale of the picture. Language() and SetLanguage() share a static cache
 * that is filled on first use. The routine helpers go through `singleton` and do nothing while it
 * is unset.
 */
#include "sdk/core/App.h"

#include "engine/content/Register.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/Rendering.h"

namespace Orvanta::Core {
namespace {

constexpr std::string_view LanguageKey = "oa_l";
constexpr std::string_view ChangedLanguageKey = "oa_cl";

int ShortSideOf(ResolutionType type)
{
    switch (type) {
    case ResolutionType::_720: return 720;
    case ResolutionType::_900: return 900;
    case ResolutionType::_1080: return 1080;
    default: return 540;
    }
}

Vec2i ResolutionFor(ResolutionType type, Vec2i screen)
{
    const int side = ShortSideOf(type);
    if (type == ResolutionType::Native || std::min(screen.x, screen.y) < side)
        return screen;
    // Height over width, so a value below 1 means landscape and the height is the short side. At
    // _720 a 1920x1080 screen has ratio 0.5625 and gives 1280x720, while a 1080x2160 one has ratio
    // 2 and gives 720x1440.
    const float ratio = static_cast<float>(screen.y) / static_cast<float>(screen.x);
    if (ratio < 1)
        return {Numbers::ToInt(static_cast<float>(side) / ratio), side};
    return {side, Numbers::ToInt(static_cast<float>(side) * ratio)};
}

} // namespace

REGISTER(App);

std::string App::AppFootTail() const { return Application::Version(); }

SystemLanguage App::Language()
{
    if (_language == SystemLanguage::Unknown) {
        const auto stored =
            static_cast<SystemLanguage>(Preferences::GetInt(LanguageKey, static_cast<int>(DEFAULT_LAN)));
        // A stored number that matches no enum value falls back to the default, so a damaged or
        // outdated preference cannot leak into the cache.
        _language = Contains(EnumValues<SystemLanguage>(), stored) ? stored : DEFAULT_LAN;
    }
    return _language;
}

void App::SetLanguage(SystemLanguage language)
{
    // Until Language() has run the cache holds Unknown, so even choosing the language already
    // stored is saved and flagged as a change.
    if (std::exchange(_language, language) == language)
        return;
    Preferences::SetInt(LanguageKey, static_cast<int>(language));
    SetIsChangedLanguage(true);
}

bool App::IsChangedLanguage() { return Preferences::GetInt(ChangedLanguageKey) == 1; }

void App::SetIsChangedLanguage(bool changed) { Preferences::SetInt(ChangedLanguageKey, changed ? 1 : 0); }

void App::CancelCoroutine(RoutineHandle handle)
{
    if (singleton)
        handle.Stop();
}

void App::SwapCoroutine(RoutineHandle& slot, std::optional<Routine> routine)
{
    if (!singleton)
        return;
    slot.Stop();
    slot = routine ? Coroutine(std::move(*routine)) : RoutineHandle();
}

void App::RegistDontDestroy()
{
    if (!singleton)
        return;
    singleton->SetObjectActive(true);
    singleton->GetSceneObject()->KeepAcrossScenes();
}

Vec2i App::SetResolution(ResolutionType type)
{
    // The window belongs to the player, so it keeps its size and the picture is scaled to fit.
    const Vec2i resolution = ResolutionFor(type, {Screen::Width(), Screen::Height()});
    Rendering::RenderScale = static_cast<float>(resolution.x) / static_cast<float>(Screen::Width());
    return resolution;
}

} // namespace Orvanta::Core
