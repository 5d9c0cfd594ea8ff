#include "game/world/hazards/HazardMeterUI.h"

#include "engine/content/Register.h"
#include "engine/core/Format.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/world/hazards/PlayerHazardController.h"

namespace Pelanor {

REGISTER(HazardMeterUI, m_TargetHazardDefinition, m_MeterFill, m_LevelText, m_ExposureText, m_ExposureDisplayFormat,
         m_ExposureDisplayPoints);

void HazardMeterUI::Start()
{
    UIPanel::Start();
    std::ranges::stable_sort(m_ExposureDisplayPoints, {}, &ExposureDisplayPoint::m_Exposure);
    if (!m_ExposureDisplayPoints.empty()) {
        const auto [lowest, highest] =
            std::ranges::minmax(m_ExposureDisplayPoints, {}, &ExposureDisplayPoint::m_DisplayValue);
        _lowestDisplayValue = lowest.m_DisplayValue;
        _highestDisplayValue = highest.m_DisplayValue;
    }

    _playerHazardController = LevelController::Instance->PlayerEntity->GetComponent<PlayerHazardController>();
    if (!_playerHazardController)
        return;
    _playerHazardController->OnHazardChanged.Subscribe(this, [this](Ref<HazardDefinitionBase>) { Refresh(); });
    _playerHazardController->OnExposureChanged.Subscribe(this, [this](float) { Refresh(); });
    _playerHazardController->OnHazardLevelChanged.Subscribe(this, [this](int) { Refresh(); });
    Refresh();
}

// Polled, so that a change during an animation is played after it.
void HazardMeterUI::Update()
{
    if (IsAnimating() || IsVisible() == IsMeterActive() || !LevelController::Instance->IsLevelLoaded)
        return;
    if (IsVisible())
        PlayHide();
    else
        PlayShow();
}

bool HazardMeterUI::IsMeterActive() const
{
    const Ref<HazardDefinitionBase> hazard =
        _playerHazardController ? _playerHazardController->CurrentHazard() : nullptr;
    return hazard && (!m_TargetHazardDefinition || hazard == m_TargetHazardDefinition);
}

ExposureDisplayPoint HazardMeterUI::ReadingAt(float exposure) const
{
    const std::vector<ExposureDisplayPoint>& points = m_ExposureDisplayPoints;
    if (points.empty())
        return {exposure, exposure, _playerHazardController->CurrentLevel()};
    const auto next = std::ranges::upper_bound(points, exposure, {}, &ExposureDisplayPoint::m_Exposure);
    if (next == points.begin())
        return *next;
    ExposureDisplayPoint reading = *(next - 1);
    if (next != points.end())
        reading.m_DisplayValue = Math::Lerp(reading.m_DisplayValue, next->m_DisplayValue,
                                            Math::InverseLerp(reading.m_Exposure, next->m_Exposure, exposure));
    return reading;
}

void HazardMeterUI::Refresh()
{
    const bool active = IsMeterActive();
    const ExposureDisplayPoint reading = ReadingAt(active ? _playerHazardController->Exposure() : 0);
    m_MeterFill->SetFillAmount(Math::InverseLerp(_lowestDisplayValue, _highestDisplayValue, reading.m_DisplayValue));
    m_ExposureText->SetText(Format::Composite(m_ExposureDisplayFormat.empty() ? "{0:0}" : m_ExposureDisplayFormat,
                                              active ? reading.m_DisplayValue : 0));
    m_LevelText->SetText(fmt::format("{} {}", LocalizationManager::Instance->CommonFields.Lvl.Get(),
                                     active ? reading.m_DisplayLevel : 0));
}

} // namespace Pelanor
