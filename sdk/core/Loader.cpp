#include "sdk/core/Loader.h"

#include "analytics/sdk/AnalyticsManager.h"
#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/text/Text.h"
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

namespace Orvanta {
namespace {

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
    if (User::Stage() <= 1 && !User::IsOnOpenAppAds())
        return note("return. Invalid stage or Off open app ads");
    if (RemoteValues::Text("AOA_ENABLE") == "0")
        return note("return. Disabled A/B value");
    note("Try show.");
    AppOpenAdManager::Instance().ShowAdIfAvailable();
}

} // namespace

REGISTER(Loader, _bgRtf, _loadingGauge, _bar, _loadingMessage, _loadingMessages, _loadingMessages_kr,
         _loadingMessages_jp, _logoOrvantaOnly, _logoWithParnter);

void Loader::OnCreate()
{
    Instance = this;
    IsDoneLogoAnim = IsDone = IsDoneUpdateCheck = IsMvfOn = false;
}

void Loader::Start() { StartBound(Run()); }

void Loader::Update()
{
    // A desktop has no third finger.
    if (BuildSetting::IS_DEV && Input::KeyPressed(Key::F9))
        AdTestUI::Create();
}

Routine Loader::Run()
{
    PerfTraceBridge::StartTrace("OV_Loader");
    Log::Info("[Orvanta.Loader.Start] Begin");
    GetSceneObject()->KeepAcrossScenes();
    if (Screen::Aspect() > 1)
        FitLandscape();

    Log::Info("[Orvanta.Loader.Start] Proc Co_Loading");
    co_await Co_Loading();

    Log::Info("[Orvanta.Loader.Start] Invoke onload complete");
    Loop::Guarded(this, [] { std::exchange(OnLoadComplete, {}).Raise(); });
    Log::Info("[Orvanta.Loader.Start] isDone TRUE");
    IsDone = true;
    PerfTraceBridge::StopTrace("OV_Loader");
    CheckMinimumVersion();
    Log::Info("[Orvanta.Loader.Start] End");
}

void Loader::FitLandscape()
{
    _bgRtf->SetOffsetMin({-300, -600});
    _bgRtf->SetOffsetMax({300, 600});
    for (const auto& [logo, shift] :
         {std::pair(_logoWithParnter._orvanta._rtfSelf, -50.0f), {_logoWithParnter._partner._rtfSelf, 50.0f}})
        logo->SetAnchoredPosition(logo->AnchoredPosition() + Vec2(0, shift));
}

Ref<CanvasGroup> Loader::ChooseLogo()
{
    const Ref<Sprite> partner = BuildSetting::PartnerLogo();
    _logoOrvantaOnly._canvasGroup->SetObjectActive(!partner);
    _logoWithParnter._canvasGroup->SetObjectActive(static_cast<bool>(partner));
    if (!partner)
        return _logoOrvantaOnly._canvasGroup;

    std::vector<Ref<Image>> images = _logoWithParnter._partner._subLogos;
    images.push_back(_logoWithParnter._partner._mainLogo);
    for (const Ref<Image>& image : images) {
        image->SetSprite(partner);
        image->SetNativeSize();
    }
    return _logoWithParnter._canvasGroup;
}

Routine Loader::ShowLogo(Ref<CanvasGroup> logo)
{
    logo->SetAlpha(1);
    co_await NextFrame();
    Log::Info("[Orvanta.Loader.CO_Loading] Proc. UI Directing");
    for (const LogoInfo* info : {&_logoOrvantaOnly._orvanta, &_logoWithParnter._orvanta, &_logoWithParnter._partner})
        if (info->_animator->IsActiveAndEnabled())
            info->_animator->Play("Logo");
    co_await Seconds(1);

    Log::Info("[Orvanta.Loader.CO_Loading] Proc. UI Alpha Directing");
    double nextNote = 0;
    for (float progress = 0; progress <= 1; progress += Time::Delta()) {
        // Explains a splash that seems stuck.
        if (Time::Real() >= nextNote) {
            Log::Info("[Orvanta.Loader.Co_Loading.DirectingWhile] timescale: {}", Time::Scale());
            nextNote = Time::Real() + 5;
        }
        logo->SetAlpha(1 - progress);
        co_await NextFrame();
    }
    logo->SetAlpha(0);
    IsDoneLogoAnim = true;
}

void Loader::ShowBar()
{
    Log::Info("[Orvanta.Loader.CO_Loading] Proc. Bar Show");
    _bar->SetActive(true);
    const SystemLanguage language = App::Language();
    const std::vector<std::string>& messages = language == SystemLanguage::Japanese ? _loadingMessages_jp
                                               : language == SystemLanguage::Korean ? _loadingMessages_kr
                                                                                    : _loadingMessages;
    _loadingMessage->SetObjectActive(!messages.empty());
    if (!messages.empty())
        _loadingMessage->SetText(Random::Pick(messages));
}

void Loader::DrainGauge(float seconds)
{
    _loadingTimer -= seconds;
    _loadingGauge->SetSizeDelta(
        {Math::Lerp(EmptyGaugeWidth, _fullGaugeSize.x, 1 - _loadingTimer / LoadingSeconds), _fullGaugeSize.y});
}

Routine Loader::Co_Loading()
{
    Log::Info("[Orvanta.Loader.CO_Loading] Begin");
    _loadingTimer = LoadingSeconds;
    _fullGaugeSize = _loadingGauge->SizeDelta();
    DrainGauge(0);
    co_await ShowLogo(ChooseLogo());
    ShowBar();
    for (; !App::IsInitialized(); co_await NextFrame())
        DrainGauge(Time::Delta());

    Scenes::Load(NextSceneIdx);
    const float adDeadline = Time::Now() + AdWaitSeconds;
    const auto mayWait = [&] { return Time::Now() < adDeadline && _loadingTimer > 0; };
    Log::Info("[Orvanta.Loader.CO_Loading] Proc. APP_OPEN_ADS");
    for (; !AppOpenAdManager::Instance().IsAdAvailable() && mayWait(); co_await NextFrame())
        DrainGauge(Time::Delta());
    Log::Info("[Orvanta.Loader.CO_Loading] Proc. AD_MONETIZATION");
    for (; !AdManager::IsInterstitialReady() && mayWait(); co_await NextFrame())
        DrainGauge(Time::Delta());

    Log::Info("[Orvanta.Loader.CO_Loading] Proc. finish timer");
    for (; _loadingTimer > 0; co_await NextFrame())
        DrainGauge(FinishSpeed * Time::Delta());
    co_await NextFrame();
    Log::Info("[Orvanta.Loader.CO_Loading] End.");
}

void Loader::CheckMinimumVersion()
{
    const VersionGate gate("AO_MV");
    const bool required = gate.IsOn() && gate.IsOutdated() && !gate.IsExempt();
    IsMvfOn = required && gate.forced;
    IsDoneUpdateCheck = true;
    if (!required)
        return AfterProc(false);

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
    const std::string version = Application::Version();
    if (Numbers::Parse<int>(version.substr(version.rfind('.') + 1)) == 0)
        return;
    AnalyticsParamSet parameters;
    parameters.StringParamList.Add("version", version);
    AnalyticsManager::Instance().VerboseEvent.Send("last_promo_fail", parameters);
}

} // namespace Orvanta
