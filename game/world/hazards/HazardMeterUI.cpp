/*
 * Shows the player's exposure as a bar, a number and a level, and hides itself when no matching
 * hazard is in force. Start finds the player's hazard controller, subscribes to its three events
 * and then feeds its present state through the same handlers. The handlers store hazard and
 * exposure, and the Update methods turn them into what is seen by way of the display points.
 * Visibility is a wish kept in _shouldBeVisible, which Update carries out as soon as the panel is
 * able to.
 */
#include "game/world/hazards/HazardMeterUI.h"

#include "engine/content/Register.h"
#include "engine/core/Format.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/world/hazards/PlayerHazardController.h"

namespace Pelanor::Hazards {

REGISTER(HazardMeterUI, m_TargetHazardDefinition, m_MeterFill, m_LevelText, m_ExposureText, m_ExposureDisplayFormat,
         m_ExposureDisplayPoints);

namespace {

using Point = ExposureDisplayPoint;

/// The point with the highest exposure not above `exposure`, the first listed on ties; the lowest point when none is.
const Point& StartPoint(const std::vector<Point>& points, float exposure)
{
    // The points need not be sorted, but there must be at least one, as the fallback dereferences
    // the smallest. With points at 0, 50 and 100, an exposure of 60 starts at 50, and EndPoint
    // gives 100.
    const Point* found = nullptr;
    for (const Point& point : points)
        if (point.m_Exposure <= exposure && (!found || point.m_Exposure > found->m_Exposure))
            found = &point;
    return found ? *found : *std::ranges::min_element(points, {}, &Point::m_Exposure);
}

/// The point with the lowest exposure not below `exposure`, the first listed on ties; the highest point when none is.
const Point& EndPoint(const std::vector<Point>& points, float exposure)
{
    const Point* found = nullptr;
    for (const Point& point : points)
        if (point.m_Exposure >= exposure && (!found || point.m_Exposure < found->m_Exposure))
            found = &point;
    // The first of the highest, as `max_element` would give the last.
    const auto highest = [&] {
        const Point* top = &points.front();
        for (const Point& point : points)
            if (point.m_Exposure > top->m_Exposure)
                top = &point;
        return top;
    };
    return found ? *found : *highest();
}

} // namespace

void HazardMeterUI::OnCreate()
{
    UIPanel::OnCreate();
    if (m_ExposureDisplayPoints.empty())
        return;
    // Taken over the display values, not the exposures, because a scale may fall as exposure
    // rises. It is worked out once here, and UpdateFill relies on it for the ends of the bar.
    const auto [lowest, highest] = std::ranges::minmax(m_ExposureDisplayPoints, {}, &Point::m_DisplayValue);
    _lowestDisplayValue = lowest.m_DisplayValue;
    _highestDisplayValue = highest.m_DisplayValue;
}

void HazardMeterUI::Start()
{
    UIPanel::Start();
    // Must come before Refresh, which does nothing until the controller has been found.
    Subscribe();
    Refresh();
}

void HazardMeterUI::OnDestroy()
{
    // Handlers are removed before the base class tears the panel down, so no event reaches a
    // half-destroyed meter.
    Unsubscribe();
    UIPanel::OnDestroy();
}

void HazardMeterUI::Subscribe()
{
    // Keeps the handlers from being added twice. If there is no player or no controller, the flag
    // stays false and the meter is hidden.
    if (_isSubscribed)
        return;
    const Ref<PlayerEntity> player = LevelController::Instance ? LevelController::Instance->PlayerEntity : nullptr;
    _playerHazardController = player ? player->GetComponent<PlayerHazardController>() : nullptr;
    if (!_playerHazardController) {
        SetVisible(false);
        return;
    }
    _playerHazardController->OnHazardChanged.Subscribe(this, &HazardMeterUI::OnHazardChanged);
    _playerHazardController->OnExposureChanged.Subscribe(this, &HazardMeterUI::OnExposureChanged);
    _playerHazardController->OnHazardLevelChanged.Subscribe(this, &HazardMeterUI::OnHazardLevelChanged);
    _isSubscribed = true;
}

void HazardMeterUI::Unsubscribe()
{
    if (!_isSubscribed || !_playerHazardController)
        return;
    _playerHazardController->OnHazardChanged.Unsubscribe(this, &HazardMeterUI::OnHazardChanged);
    _playerHazardController->OnExposureChanged.Unsubscribe(this, &HazardMeterUI::OnExposureChanged);
    _playerHazardController->OnHazardLevelChanged.Unsubscribe(this, &HazardMeterUI::OnHazardLevelChanged);
    _isSubscribed = false;
}

void HazardMeterUI::Refresh()
{
    if (!_playerHazardController)
        return;
    // The events tell only of changes, so the state from before the subscription is passed in by
    // hand. The hazard goes first, since the other two handlers depend on it through
    // IsMeterActive.
    OnHazardChanged(_playerHazardController->CurrentHazard());
    OnExposureChanged(_playerHazardController->Exposure());
    OnHazardLevelChanged(_playerHazardController->CurrentLevel());
}

bool HazardMeterUI::IsMeterActive() const
{
    // Without a target any hazard will do; with one, it must be that very definition.
    return _currentHazard && (!m_TargetHazardDefinition || _currentHazard == m_TargetHazardDefinition);
}

void HazardMeterUI::OnHazardChanged(Ref<HazardDefinitionBase> hazard)
{
    _currentHazard = hazard;
    const bool active = IsMeterActive();
    SetVisible(active);
    if (active) {
        // Uses the last exposure received, which is stored even while the meter is inactive.
        UpdateExposureText(_currentExposure);
        UpdateLevelText(_currentExposure);
        return;
    }
    UpdateFill(0);
    if (m_LevelText)
        m_LevelText->SetText(InactiveLevelText());
    UpdateExposureText(0);
    UpdateLevelText(0);
}

void HazardMeterUI::OnExposureChanged(float exposure)
{
    // Stored before the active check, so that a hazard that begins later can show it at once.
    _currentExposure = exposure;
    const bool active = IsMeterActive();
    UpdateFill(exposure);
    UpdateExposureText(active ? exposure : 0);
    UpdateLevelText(exposure);
    SetVisible(active);
}

void HazardMeterUI::OnHazardLevelChanged(int)
{
    // The level passed in is not used; the text is worked out again, since display points may give
    // a level of their own.
    const float exposure = IsMeterActive() ? _currentExposure : 0;
    UpdateExposureText(exposure);
    UpdateLevelText(exposure);
}

void HazardMeterUI::SetVisible(bool visible)
{
    // The wish is recorded even if ApplyVisibility cannot act on it now; Update tries again for as
    // long as wish and panel differ.
    if (_shouldBeVisible == visible)
        return;
    _shouldBeVisible = visible;
    ApplyVisibility();
}

void HazardMeterUI::ApplyVisibility()
{
    // Does nothing while an animation runs, so showing and hiding never cut each other off.
    if (IsAnimating() || !LevelController::Instance || !LevelController::Instance->IsLevelLoaded)
        return;
    if (_shouldBeVisible && !IsVisible())
        PlayShow();
    else if (!_shouldBeVisible && IsVisible())
        PlayHide();
}

// A request made while the meter was animating, or before the level was in, would otherwise be lost: the same
// request is never made twice, so the meter would stay as it was.
void HazardMeterUI::Update()
{
    if (IsVisible() != _shouldBeVisible)
        ApplyVisibility();
}

float HazardMeterUI::GetDisplayValue(float exposure) const
{
    const std::vector<Point>& points = m_ExposureDisplayPoints;
    // Without points, or without a matching hazard, the number shown is the exposure itself.
    if (points.empty() || !IsMeterActive())
        return exposure;
    const Point& start = StartPoint(points, exposure);
    const Point& end = EndPoint(points, exposure);
    // Both searches give the same point when the exposure lies on a point or outside the whole
    // range, so the value is held at the ends rather than extended. The second test avoids
    // dividing by a gap close to zero.
    if (&start == &end || Math::Approximately(start.m_Exposure, end.m_Exposure))
        return start.m_DisplayValue;
    // With 20 shown at exposure 0 and 60 at exposure 100, an exposure of 25 gives t = 0.25 and a
    // value of 30.
    const float t = std::clamp((exposure - start.m_Exposure) / (end.m_Exposure - start.m_Exposure), 0.0f, 1.0f);
    return start.m_DisplayValue + (end.m_DisplayValue - start.m_DisplayValue) * t;
}

int HazardMeterUI::GetDisplayLevel(float exposure) const
{
    // Without points the controller's own level is shown and the exposure passed in plays no part.
    if (m_ExposureDisplayPoints.empty())
        return _playerHazardController ? _playerHazardController->CurrentLevel() : 0;
    // Levels step and are not blended: with level 1 at exposure 0 and level 2 at 50, an exposure
    // of 49 still reads 1.
    return StartPoint(m_ExposureDisplayPoints, exposure).m_DisplayLevel;
}

void HazardMeterUI::UpdateFill(float exposure)
{
    // An inactive meter rests at the value of the point with the lowest exposure, which need not
    // be the lowest value. On a scale that falls from 20 to -20, the resting bar is therefore
    // full.
    float value = 0;
    if (IsMeterActive())
        value = GetDisplayValue(exposure);
    else if (!m_ExposureDisplayPoints.empty())
        value = std::ranges::min(m_ExposureDisplayPoints, {}, &Point::m_Exposure).m_DisplayValue;
    // Where the values run from 20 to 60, a value of 30 fills a quarter. A range of 0, as when all
    // points share one value, gives an empty bar instead of a division by zero.
    const float range = _highestDisplayValue - _lowestDisplayValue;
    m_MeterFill->SetFillAmount(range == 0 ? 0 : std::clamp((value - _lowestDisplayValue) / range, 0.0f, 1.0f));
}

void HazardMeterUI::UpdateExposureText(float exposure)
{
    // The text is optional, and an empty format falls back to the same one the field starts with.
    if (m_ExposureText)
        m_ExposureText->SetText(Format::Composite(m_ExposureDisplayFormat.empty() ? "{0:0}" : m_ExposureDisplayFormat,
                                                  GetDisplayValue(exposure)));
}

void HazardMeterUI::UpdateLevelText(float exposure)
{
    if (!m_LevelText)
        return;
    // The level number is joined to the localized label, and an inactive meter shows that label
    // with 0.
    m_LevelText->SetText(IsMeterActive() ? fmt::format("{} {}", LocalizationManager::Instance->CommonFields.Lvl.Get(),
                                                       GetDisplayLevel(exposure))
                                         : InactiveLevelText());
}

std::string HazardMeterUI::InactiveLevelText() const
{
    return LocalizationManager::Instance->CommonFields.Lvl.Get() + " 0";
}

} // namespace Pelanor::Hazards
