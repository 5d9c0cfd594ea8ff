/*
 * Shows how much of each running boost is left, on dials matched to boosters by their stat. The
 * panel hides its dials at first, then waits for the gameplay scene before it subscribes to
 * activations and catches up with boosts already running. From then on a dial counts down by
 * itself and hides at zero, without hearing from the booster again.
 */
#include "game/world/boosters/StatBoosterCountdownUI.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "game/boot/levels/LevelController.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/world/boosters/StatBoostManager.h"

namespace Pelanor {

REGISTER(StatBoosterCountdownItem, m_Stat, m_Fill);
REGISTER(StatBoosterCountdownUI, m_StatBoosterCountdownItems);

void StatBoosterCountdownItem::Init(float time)
{
    CountDownTimer = time;
    _timer = time;
    _isEnabled = true;
    m_Fill->SetFillAmount(1);
}

void StatBoosterCountdownItem::SetTimeLeft(float seconds)
{
    // Needs Init first, which sets the divisor. With 45 of 180 seconds left the dial stands at
    // 0.25; the cap keeps it from passing full.
    _timer = std::min(seconds, CountDownTimer);
    m_Fill->SetFillAmount(_timer / CountDownTimer);
}

void StatBoosterCountdownItem::Update()
{
    // Before the first Init, CountDownTimer is 0, so this also prevents a division by zero.
    if (!_isEnabled)
        return;
    _timer -= Time::Delta();
    m_Fill->SetFillAmount(_timer / CountDownTimer);
    if (_timer > 0)
        return;
    _isEnabled = false;
    SetObjectActive(false);
}

void StatBoosterCountdownUI::Start()
{
    UIPanel::Start();
    for (const Ref<StatBoosterCountdownItem>& item : m_StatBoosterCountdownItems)
        item->SetObjectActive(false);
    // The boosters live in the chapter's scene, which may not be there yet on the HUD's first frame.
    // A boost that a scene before this one began, and that goes on, shows too.
    LevelController::WhenGameplaySceneLoaded(
        {this, [this] {
             if (!StatBoostManager::Instance)
                 return;
             StatBoostManager::Instance->OnBoosterActivated.Subscribe(this,
                                                                      &StatBoosterCountdownUI::OnBoosterActivated);
             // These were activated before the subscription, so their event will not reach this
             // panel.
             for (const Ref<StatBooster>& booster : StatBoostManager::Instance->GetCurrentlyActiveBoosters())
                 OnBoosterActivated(booster);
         }});
}

void StatBoosterCountdownUI::OnBoosterActivated(Ref<StatBooster> booster)
{
    // Starts the dial full, then the loop below corrects it to the time really left, which matters
    // for a resumed boost.
    Init(booster->Data.Stat(), booster->GetActivationDuration());
    for (const Ref<StatBoosterCountdownItem>& item : m_StatBoosterCountdownItems)
        if (item->m_Stat == booster->Data.Stat())
            item->SetTimeLeft(booster->SecondsLeft());
}

void StatBoosterCountdownUI::Init(Ref<UpgradableStatSo> statSo, float time)
{
    for (const Ref<StatBoosterCountdownItem>& item : m_StatBoosterCountdownItems)
        if (item->m_Stat == statSo) {
            item->SetObjectActive(true);
            return item->Init(time);
        }
    // A stat without a dial is only logged; its boost is not affected.
    Log::Info("No Corresponding Item Found");
}

} // namespace Pelanor
