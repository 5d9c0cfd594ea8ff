/*
 * Shows a timed banner with the number, name, colour and icon of an area, prompted by a change of
 * area or by an index into the current chapter's list. Both ways meet in ShowFor, which fills the
 * widgets, plays the panel and schedules its hiding. _isPlaying is set there and cleared in
 * AfterHide, so a request that comes in between is dropped rather than queued.
 */
#include "game/objectives/hud/AreaInfoPopupUI.h"

#include "engine/content/Register.h"
#include "engine/core/Format.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/boot/levels/LevelManager.h"
#include "game/data/areas/AreaManager.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/world/areas/AreaDetectorManager.h"

namespace Pelanor {

REGISTER(AreaInfoPopupUI, m_AreaIcon, m_BackGroundBloom, m_AreaNameText, m_AreaNumberText, m_LocalizedAreaStr,
         m_TutorialKey, m_UILifetime, Show);

void AreaInfoPopupUI::OnCreate()
{
    UIPanel::OnCreate();
    Instance = this;
}

void AreaInfoPopupUI::Start()
{
    UIPanel::Start();
    // Without a detector the banner comes up through direct Show calls alone.
    if (AreaDetectorManager::Instance)
        AreaDetectorManager::Instance->OnAreaChanged.Subscribe(this, &AreaInfoPopupUI::AreaDetected);
}

void AreaInfoPopupUI::AreaDetected(SubAreaId id)
{
    const AreaDetectorManager& detector = *AreaDetectorManager::Instance;
    const AreaManager& areas = *AreaManager::Instance;
    // The area entered and the one left both have to allow the popup, so stepping out of an
    // excluded area shows nothing.
    if (!m_TutorialKey->GetValue(false) || !detector.ShouldShowPopupForCurrentAreaChange || id.IsNone() ||
        !areas.ShouldShowInAreaPopup(id) || !areas.ShouldShowInAreaPopup(detector.PreviousArea))
        return;
    ShowFor(id);
}

void AreaInfoPopupUI::Show(int areaIndex)
{
    const std::vector<AreaManager::AreaData>& list = AreaManager::Instance->CurrentAreas();
    // An index outside the chapter's list would read past it.
    if (areaIndex < 0 || areaIndex >= static_cast<int>(list.size())) {
        Log::Warning("[Area Info] No area at index {} of the current chapter.", areaIndex);
        return;
    }
    ShowFor({AreaManager::CurrentChapterId(), list[areaIndex].AreaNumber, 0});
}

void AreaInfoPopupUI::ShowFor(SubAreaId id)
{
    if (_isPlaying)
        return;
    const AreaManager::AreaDetail detail = AreaManager::Instance->GetAreaDetail(id);
    const std::string number = Format::Composite("{0} {1}", m_LocalizedAreaStr.Get(), id.AreaNumber);
    // The chapter is named once two are unlocked. Its value counts from zero: chapter 1, area 3
    // reads as the short chapter word with "2: ", then the area word and 3.
    const bool severalChapters = LevelManager::Instance && LevelManager::Instance->GetTotalUnlockedChapterCount() >= 2;
    m_AreaNumberText->SetText(
        severalChapters ? Format::Composite("{0}{1}: ", LocalizationManager::Instance->CommonFields.ChapterShort.Get(),
                                            static_cast<int>(id.Chapter) + 1) +
                              number
                        : number);
    m_AreaNameText->SetText(detail.GetLocalizedName());
    m_BackGroundBloom->SetColor(detail.Color);
    m_AreaIcon->SetSprite(detail.Icon);
    // An area without an icon would otherwise show a blank square.
    m_AreaIcon->SetObjectActive(detail.Icon != nullptr);
    PlayShow();
    _isPlaying = true;
    // Unscaled time lets the banner leave even while the game is paused.
    CallAfter(static_cast<float>(m_UILifetime), [this] { PlayHide(); }, TimeMode::Unscaled);
}

void AreaInfoPopupUI::AfterHide() { _isPlaying = false; }

} // namespace Pelanor
