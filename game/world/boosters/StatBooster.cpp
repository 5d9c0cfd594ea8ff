/*
 * Runs a booster through two phases: a wait in the world, marked by IsSpawned, and a boost, marked
 * by IsActivated. The wait counts _timer down by frame time, while the boost compares the clock
 * with _activatedAt. ProcessUpdateTick drives both and has to be called from outside. The ends of
 * both phases, and the start of a boost, are announced through StatBoostManager after the state
 * has changed, so listeners read the new values.
 */
#include "game/world/boosters/StatBooster.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/core/DateTime.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/boot/audio/AudioManager.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/enemies/culling/CullChecker.h"
#include "game/world/boosters/StatBoostManager.h"
#include "game/world/boosters/StatBoosterPopUpUI.h"

namespace Pelanor::StatBoosters {

REGISTER(StatBooster, IsTesting, Data, m_Text, m_ButtonIcon, m_ButtonText, m_TimerText, m_Button);

namespace {

constexpr int DiamondPrice = 20;
// Shown as minutes and seconds, so 120 stands for two minutes.
constexpr int TestSeconds = 120;

} // namespace

void StatBooster::Start()
{
    _cullChecker = GetComponent<CullChecker>();
    _hasCullChecker = _cullChecker != nullptr;
    // A test booster starts where it stands, without a request, so SpawnPointName() stays empty
    // for it.
    if (IsTesting)
        Initialization(TestSeconds, DiamondPrice);
}

void StatBooster::SpawnBooster(const BaseStatBoostSpawnData& spawnData)
{
    // Keeps a copy of the base fields, so the caller's request need not outlive this call.
    _spawnData = spawnData;
    Initialization(spawnData.Duration, DiamondPrice);
    // The request must have a SpawnPoint, as it is dereferenced here.
    GetTransform()->SetPosition(spawnData.SpawnPoint->Position());
}

void StatBooster::Initialization(int countDownTimer, int getWithCurrencyAmount)
{
    CountdownTimer = countDownTimer;
    GetWithCurrencyAmount = getWithCurrencyAmount;
    _timer = static_cast<float>(countDownTimer);
    // A new countdown that happens to share the old one's seconds must still be written.
    _timerUpdatedAtSeconds = -1;
    Data.Initialize();

    const std::string label = Data.Stat()->LocalizedLabel.GetOr(Data.Stat()->Label);
    if (m_Text)
        m_Text->SetText(Format::Composite("{0}\n{1}x", label, Localization::Number(GetCurrentBoostMultiplier())));
    if (m_ButtonText)
        m_ButtonText->SetText(Format::Composite("{0} {1}x", label, Localization::Number(GetCurrentBoostMultiplier())));
    if (m_ButtonIcon)
        m_ButtonIcon->SetSprite(Data.Stat()->Icon);
    if (m_Button) {
        // A booster can be spawned again and again; without this, each spawn would add another
        // handler and one click would open the popup several times.
        m_Button->OnClick.Unsubscribe(this, &StatBooster::OnButtonClick);
        m_Button->OnClick.Subscribe(this, &StatBooster::OnButtonClick);
    }
    IsSpawned = true;
    SetObjectActive(true);
}

void StatBooster::ProcessUpdateTick()
{
    if (IsSpawned)
        TickSpawned();
    if (IsActivated && Time::Now() > _activatedAt + ACTIVATE_DURATION)
        DeActivate();
}

void StatBooster::TickSpawned()
{
    // Tested before the subtraction, so the tick that reaches zero still shows 00:00 and the
    // booster leaves on the next one.
    if (_timer <= 0)
        return DeSpawnBooster();
    _timer -= Time::Delta();
    RefreshCountdown();
}

void StatBooster::RefreshCountdown()
{
    // While culled, the text is left alone, but _timer has already moved on in TickSpawned.
    if (!m_TimerText || (_hasCullChecker && !_cullChecker->IsVisible))
        return;
    const TimeSpan left = TimeSpan::FromSeconds(std::max(_timer, 0.0f));
    // Writes the text only when the seconds figure changes: 61.9 and 61.2 both give 1, so the
    // second of them writes nothing.
    if (std::exchange(_timerUpdatedAtSeconds, left.Seconds()) != left.Seconds())
        m_TimerText->SetText(Format::Composite("{0:00}:{1:00}", left.Minutes(), left.Seconds()));
}

void StatBooster::Activate()
{
    CurrentValue = GetCurrentBoostMultiplier();
    IsSpawned = false;
    IsActivated = true;
    _activatedAt = Time::Now();
    SetObjectActive(false);
    AnalyticsController::SendStatBoosterActivatedEvent(this);
    StatBoostManager::Instance->FireBoosterActivatedEvent(this);
}

void StatBooster::DeActivate()
{
    CurrentValue = 1;
    IsActivated = false;
    StatBoostManager::Instance->FireBoosterDeActivatedEvent(this);
}

void StatBooster::DeSpawnBooster()
{
    IsSpawned = false;
    SetObjectActive(false);
    StatBoostManager::Instance->FireBoosterDeSpawnedEvent(this);
}

std::string StatBooster::SpawnPointName() const
{
    return IsSpawned && _spawnData && _spawnData->SpawnPoint ? _spawnData->SpawnPoint->Name() : std::string();
}

// Activated at 100 and asked at 130, a boost has 100 + 180 - 130 = 150 seconds left.
float StatBooster::SecondsLeft() const { return IsActivated ? _activatedAt + ACTIVATE_DURATION - Time::Now() : _timer; }

// Sets the time only; the booster must already have been spawned for it to tick.
void StatBooster::ResumeCountdown(float secondsLeft)
{
    _timer = std::max(secondsLeft, 0.0f);
    _timerUpdatedAtSeconds = -1;
    RefreshCountdown();
}

void StatBooster::ResumeActivated(float secondsLeft)
{
    Data.Initialize();
    CurrentValue = GetCurrentBoostMultiplier();
    IsSpawned = false;
    IsActivated = true;
    // Dates the start back, so the usual end test holds: at 50 with 30 left, it becomes 50 - 150 =
    // -100, and the boost ends after 80.
    _activatedAt = Time::Now() - (ACTIVATE_DURATION - std::max(secondsLeft, 0.0f));
    SetObjectActive(false);
    // No analytics event goes out here, unlike in Activate, so a boost carried over is not
    // reported twice.
    StatBoostManager::Instance->FireBoosterActivatedEvent(this);
}

void StatBooster::OnButtonClick()
{
    AudioManager::ButtonClick();
    StatBoosterPopUpUI::Instance->Init(this, GetWithCurrencyAmount);
}

} // namespace Pelanor::StatBoosters
