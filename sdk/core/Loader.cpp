/*
 * Runs the splash as one coroutine from the logo to the object's removal. Run picks a layout,
 * awaits Co_Loading, raises the completion event and then checks the version. Co_Loading fades the
 * logo, fills the gauge while the SDK initialises, loads the next scene and gives the ads a
 * limited wait. The public static flags turn true in the order IsDoneLogoAnim, IsDone,
 * IsDoneUpdateCheck. AfterProc closes the path and destroys the object; when a forced update is
 * due it is not reached and the splash stays.
 */
#include "sdk/core/Loader.h"

#include "analytics/sdk/AnalyticsManager.h"
#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/AdTestUI.h"
#include "sdk/ads/AppOpenAdManager.h"
#include "sdk/core/App.h"
#include "sdk/core/AppUpdateNotifyManager.h"
#include "sdk/core/BuildSetting.h"
#include "sdk/core/PerfTraceBridge.h"
#include "sdk/core/User.h"
#include "sdk/statics/RemoteValues.h"

#include <locale>

namespace Orvanta {
namespace {

// The time the gauge stands for, counted down in _loadingTimer.
constexpr float LoadingSeconds = 5;
constexpr float AdWaitSeconds = 7;
constexpr float FinishSpeed = 5;
constexpr float EmptyGaugeWidth = 15;

void ShowAppOpenAdIfAvailable()
{
    const auto note = [](std::string_view message) {
        Log::Info("[Orvanta.Loader.ShowAppOpenAdIfAvailable] {}", message);
    };
    if (User::NoAds())
        return note("return. Has NoAds");
    // AfterProc turns this user flag on only after calling here, so a player still at stage 1 gets
    // no ad on the first launch but may get one on the next.
    if (User::Stage() <= 1 && !User::IsOnOpenAppAds())
        return note("return. Invalid stage or Off open app ads");
    // Only the exact text "0" switches the ad off.
    if (RemoteValues::Text("AOA_ENABLE") == "0")
        return note("return. Disabled A/B value");
    note("Try show.");
    AppOpenAdManager::Instance().ShowAdIfAvailable();
}

} // namespace

REGISTER(Loader, _canvasScaler, _bgRtf, _loadingGauge, _bar, _loadingMessage, _loadingMessages, _loadingMessages_kr,
         _loadingMessages_jp, _logoOrvantaOnly, _logoWithParnter);

// The flags are static and outlive the object, so a new loader has to clear what an earlier one
// left.
void Loader::OnCreate() { IsDoneLogoAnim = IsDone = IsDoneUpdateCheck = IsMvfOn = false; }

void Loader::OnEnable() { Log::Info("[Orvanta.Loader.OnEnable]"); }

void Loader::OnDisable() { Log::Info("[Orvanta.Loader.OnDisable]"); }

void Loader::Start() { StartBound(Run()); }

void Loader::Update()
{
    // A desktop has no third finger.
    if (BuildSetting::IS_DEV && Input::KeyPressed(Key::F9))
        AdTestUI::Create();
}

Routine Loader::Run()
{
    // Numbers are written and read the same way whatever the player's region.
    std::locale::global(std::locale::classic());
    PerfTraceBridge::StartTrace("OV_Loader");
    Log::Info("[Orvanta.Loader.Start] Begin");
    // Co_Loading loads another scene while this routine is still running. The object has to
    // survive that, and AfterProc destroys it explicitly.
    GetSceneObject()->KeepAcrossScenes();
    if (Screen::Aspect() > 1)
        FitLandscape();
    std::vector<Ref<Animator>> animators;
    const Ref<CanvasGroup> logo = ChooseLogo(animators);

    Log::Info("[Orvanta.Loader.Start] Proc Co_Loading");
    co_await Co_Loading(logo, std::move(animators));

    Log::Info("[Orvanta.Loader.Start] Invoke onload complete");
    // The event is emptied before it is raised, so its handlers are dropped afterwards and cannot
    // run a second time. They run while IsDone is still false.
    Loop::Guarded(this, [] { std::exchange(OnLoadComplete, {}).Raise(); });
    Log::Info("[Orvanta.Loader.Start] isDone TRUE");
    IsDone = true;
    // The trace ends before the version check, so the time a player spends on the update popup is
    // not measured.
    PerfTraceBridge::StopTrace("OV_Loader");
    CheckMinimumVersion();
    Log::Info("[Orvanta.Loader.Start] End");
}

void Loader::FitLandscape()
{
    _canvasScaler->ReferenceResolution = {1280, 720};
    _bgRtf->SetOffsetMin({-300, -600});
    _bgRtf->SetOffsetMax({300, 600});
    // The shift is relative to the current position, so running this twice would move the two
    // logos twice.
    for (const auto& [logo, shift] :
         {std::pair(_logoWithParnter._orvanta._rtfSelf, -50.0f), {_logoWithParnter._partner._rtfSelf, 50.0f}})
        logo->SetAnchoredPosition(logo->AnchoredPosition() + Vec2(0, shift));
    _canvasScaler->FitToScreen();
}

// Fills animators with those of the chosen layout: one without a partner sprite, two with it.
Ref<CanvasGroup> Loader::ChooseLogo(std::vector<Ref<Animator>>& animators)
{
    const Ref<Sprite> partner = BuildSetting::PartnerLogo();
    // The hidden layout is also switched off, so that it neither draws nor animates.
    _logoOrvantaOnly._canvasGroup->SetObjectActive(!partner);
    _logoOrvantaOnly._canvasGroup->SetAlpha(partner ? 0 : 1);
    _logoWithParnter._canvasGroup->SetObjectActive(static_cast<bool>(partner));
    _logoWithParnter._canvasGroup->SetAlpha(partner ? 1 : 0);
    if (!partner) {
        animators = {_logoOrvantaOnly._orvanta._animator};
        return _logoOrvantaOnly._canvasGroup;
    }

    std::vector<Ref<Image>> images = {_logoWithParnter._partner._mainLogo};
    images.insert(images.end(), _logoWithParnter._partner._subLogos.begin(), _logoWithParnter._partner._subLogos.end());
    // The sprite goes in first, since the native size is derived from it.
    for (const Ref<Image>& image : images) {
        image->SetSprite(partner);
        image->SetNativeSize();
    }
    animators = {_logoWithParnter._orvanta._animator, _logoWithParnter._partner._animator};
    return _logoWithParnter._canvasGroup;
}

Routine Loader::ShowLogo(Ref<CanvasGroup> logo, std::vector<Ref<Animator>> animators)
{
    Log::Info("[Orvanta.Loader.CO_Loading] Proc. UI Directing");
    for (const Ref<Animator>& animator : animators)
        if (animator)
            animator->Play("Logo");
    co_await Seconds(1);

    Log::Info("[Orvanta.Loader.CO_Loading] Proc. UI Alpha Directing");
    // Zero makes the first pass log at once; after that a note follows every five seconds of real
    // time.
    double nextNote = 0;
    // The loop ends once progress passes 1, so the last alpha set may be above zero. With steps of
    // 0.3 it stops after 0.9 and leaves 0.1, which Co_Loading then clears.
    for (float progress = 0; progress <= 1; progress += Time::Delta()) {
        // Explains a splash that seems stuck.
        if (Time::Real() >= nextNote) {
            Log::Info("[Orvanta.Loader.Co_Loading.DirectingWhile] timescale: {}", Time::Scale());
            nextNote = Time::Real() + 5;
        }
        logo->SetAlpha(1 - progress);
        co_await NextFrame();
    }
}

void Loader::ShowBar()
{
    Log::Info("[Orvanta.Loader.CO_Loading] Proc. Bar Show");
    _bar->SetActive(true);
    // Stays hidden until a text is set. An empty list for the language leaves it hidden, with no
    // fallback to another list.
    _loadingMessage->SetObjectActive(false);
    const SystemLanguage language = App::Language();
    const std::vector<std::string>& messages = language == SystemLanguage::Japanese ? _loadingMessages_jp
                                               : language == SystemLanguage::Korean ? _loadingMessages_kr
                                                                                    : _loadingMessages;
    if (messages.empty())
        return;
    _loadingMessage->SetText(Random::Pick(messages));
    _loadingMessage->SetObjectActive(true);
}

// Draining the timer makes the gauge grow. With a full width of 415 and 2 of 5 seconds left, fill
// is 0.6 and the width 15 + 400 * 0.6 = 255. The clamp keeps the gauge full when the timer drops
// below zero.
void Loader::DrainGauge(float seconds)
{
    _loadingTimer -= seconds;
    const float fill = std::clamp(1 - _loadingTimer / LoadingSeconds, 0.0f, 1.0f);
    _loadingGauge->SetSizeDelta({EmptyGaugeWidth + (_fullGaugeSize.x - EmptyGaugeWidth) * fill, _fullGaugeSize.y});
}

Routine Loader::Co_Loading(Ref<CanvasGroup> logo, std::vector<Ref<Animator>> animators)
{
    Log::Info("[Orvanta.Loader.CO_Loading] Begin");
    _loadingTimer = LoadingSeconds;
    // The full size has to be read before DrainGauge first overwrites the width.
    _fullGaugeSize = _loadingGauge->SizeDelta();
    // Starts the hidden gauge empty, so that it never shows full for a frame.
    DrainGauge(0);
    co_await NextFrame();
    co_await ShowLogo(logo, std::move(animators));
    IsDoneLogoAnim = true;
    ShowBar();
    logo->SetAlpha(0);
    // This wait has no limit of its own. If initialisation takes 6 seconds, the gauge stands full,
    // the timer is at -1 and both ad waits below are skipped; after 3 seconds, 2 remain for them.
    for (; !App::IsInitialized(); co_await NextFrame())
        DrainGauge(Time::Delta());

    // The engine has no separate event-system object; the splash takes no input, so there is none to hand over.
    Scenes::Load(NextSceneIdx);
    float adTimer = AdWaitSeconds;
    // Both ad loops share these timers, so the second gets only the time the first left over.
    const auto mayWait = [&] { return adTimer > 0 && _loadingTimer > 0; };
    const auto tick = [&] {
        adTimer -= Time::Delta();
        DrainGauge(Time::Delta());
    };
    Log::Info("[Orvanta.Loader.CO_Loading] Proc. APP_OPEN_ADS");
    for (; !AppOpenAdManager::Instance().IsAdAvailable() && mayWait(); co_await NextFrame())
        tick();
    Log::Info("[Orvanta.Loader.CO_Loading] Proc. AD_MONETIZATION");
    for (; !AdManager::IsInterstitialReady() && mayWait(); co_await NextFrame())
        tick();

    Log::Info("[Orvanta.Loader.CO_Loading] Proc. finish timer");
    // Runs the rest of the gauge at five times the speed, so 2 remaining seconds take 0.4. It does
    // nothing if the timer has already run out.
    for (; _loadingTimer > 0; co_await NextFrame())
        DrainGauge(FinishSpeed * Time::Delta());
    _loadingGauge->SetSizeDelta(_fullGaugeSize);
    co_await NextFrame();
    Log::Info("[Orvanta.Loader.CO_Loading] End.");
}

void Loader::CheckMinimumVersion()
{
    const VersionGate gate("AO_MV");
    if (!gate.IsOn()) {
        IsDoneUpdateCheck = true;
        return AfterProc(false);
    }
    const bool outdated = gate.IsOutdated();
    const bool exempt = gate.IsExempt();
    // Set before IsDoneUpdateCheck, so that code waiting for that flag finds the final value here.
    IsMvfOn = outdated && !exempt && gate.forced;
    IsDoneUpdateCheck = true;
    if (!outdated || exempt)
        return AfterProc(false);

    // The gate is captured by value because the answer comes after this method has returned.
    // Accepting an optional update opens the store and skips the app-open ad; declining it lets
    // the ad be tried.
    const auto onAnswer = [this, gate](AppUpdateNotifyManager::EResult result) {
        const bool updates = result == AppUpdateNotifyManager::EResult::Update;
        if (updates)
            gate.OpenStore();
        if (!gate.forced)
            AfterProc(updates);
    };
    AppUpdateNotifyManager::ShowPopup(gate.forced, {this, onAnswer});
}

void Loader::AfterProc(bool skipAppOpenAd)
{
    Log::Info("[Orvanta.Loader.AfterProc] Begin");
    AnalyticsManager::Instance().InitAnalyticsUserProperties();
    // Has to come before the flag is set below, or the first-launch exception in
    // ShowAppOpenAdIfAvailable would never apply.
    if (!skipAppOpenAd)
        ShowAppOpenAdIfAvailable();
    Destroy(GetSceneObject());
    if (!User::IsOnOpenAppAds()) {
        User::SetIsOnOpenAppAds(true);
        User::Save();
    }
    Log::Info("[Orvanta.Loader.AfterProc] End");
}

void Loader::OnDestroy()
{
    Log::Info("[Orvanta.Loader.OnDestroy] Begin");
    const std::string version = Application::Version();
    // Looks at the last part of the version: "1.4.0" sends nothing, "1.4.2" sends the event.
    // Without a dot, rfind gives npos, adding 1 wraps to 0 and the whole text is parsed.
    if (Numbers::Parse<int>(version.substr(version.rfind('.') + 1)) != 0) {
        AnalyticsStringParamList parameters;
        parameters.Add("version", version);
        AnalyticsManager::Instance().VerboseEvent().Send("last_promo_fail", &parameters);
    }
    Log::Info("[Orvanta.Loader.OnDestroy] End");
}

} // namespace Orvanta
