/*
 * Offers a button to sail to another chapter while the player stands in the zone, or a message if
 * the prerequisite is unmet. A click runs through LoadTargetChapter, which checks the prerequisite
 * again, then StartSailFlow, which asks for a download if the chapter needs one, and ends in Sail,
 * which records the voyage and loads the chapter.
 */
#include "game/world/structures/ChapterNavigatorShip.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/downloads/AddressableContentDownloader.h"
#include "game/boot/downloads/DownloadPopupUI.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/data/areas/ChapterLevel.h"
#include "game/data/upgrades/StructureInfoSo.h"

namespace Pelanor {

REGISTER(ChapterNavigatorShip, m_Icon, m_DestinationChapter, m_PrerequisiteText, m_NavigationButton, m_DropPosition,
         m_RequiresPrerequisite, m_PrerequisiteKey, m_PrerequisiteMessage, m_SailSfx);

void ChapterNavigatorShip::Start()
{
    // The base subscribes to the trigger volume; without it neither OnPlayerEntered nor
    // OnPlayerExited would be called.
    Base::Start();
    Log::Info("[ChapterNavigatorShip] Start on {}. Destination: {}, RequiresPrerequisite: {}, PrerequisiteKey: {}",
              Name(), EnumName(m_DestinationChapter), m_RequiresPrerequisite,
              m_PrerequisiteKey ? m_PrerequisiteKey->Name() : "null");
    m_NavigationButton->OnClick.Subscribe(this, &ChapterNavigatorShip::OnNavigationButtonClick);
    // Both the button and the message start hidden, and entering the zone brings up one or the
    // other.
    m_NavigationButton->SetObjectActive(false);
    ShowMessage(false);
}

bool ChapterNavigatorShip::HasCompletedPrerequisite() const
{
    // A ship that requires nothing passes at once. One that requires something but has no key
    // assigned counts as unmet, so it stays closed.
    return !m_RequiresPrerequisite || (m_PrerequisiteKey && m_PrerequisiteKey->GetValue());
}

void ChapterNavigatorShip::ShowMessage(bool show)
{
    if (!m_PrerequisiteText)
        return;
    // The text is set on hiding too, and is blank for a ship without a prerequisite.
    m_PrerequisiteText->SetText(m_RequiresPrerequisite ? m_PrerequisiteMessage.Get() : "");
    m_PrerequisiteText->SetObjectActive(show);
}

void ChapterNavigatorShip::OnPlayerEntered(Ref<SceneObject>, Ref<Collider> other)
{
    // An entry while the level is still loading is dropped, not queued: the player has to leave
    // and enter again to get the button.
    if (!IsPlayer(*other) || !LevelController::Instance->IsLevelLoaded)
        return;
    const bool canSail = HasCompletedPrerequisite();
    Log::Info("[ChapterNavigatorShip] Player entered {}. HasPrerequisite: {}", Name(), canSail);
    if (!canSail)
        return ShowMessage(true);
    ShowMessage(false);
    m_NavigationButton->SetInteractable(true);
    m_NavigationButton->SetObjectActive(true);
}

void ChapterNavigatorShip::OnPlayerExited(Ref<SceneObject>, Ref<Collider> other)
{
    // There is no check for a loaded level here, so leaving hides the button and the message at
    // any time.
    if (!IsPlayer(*other))
        return;
    ShowMessage(false);
    m_NavigationButton->SetObjectActive(false);
    Log::Info("[ChapterNavigatorShip] Player exited {}.", Name());
}

void ChapterNavigatorShip::OnNavigationButtonClick()
{
    Log::Info("[ChapterNavigatorShip] Navigation button clicked on {}.", Name());
    LoadTargetChapter();
}

void ChapterNavigatorShip::LoadTargetChapter()
{
    // StartSailFlow uses the level manager without a check of its own, so a caller that goes there
    // directly must know that it exists.
    if (!LevelManager::Instance) {
        Log::Warning("[ChapterNavigatorShip] Cannot load target chapter from {} because LevelManager.Instance is null.",
                     Name());
        return;
    }
    Log::Info("[ChapterNavigatorShip] LoadTargetChapter from {}. Current: {}, Destination: {}, HasPrerequisite: {}",
              Name(), EnumName(LevelManager::Instance->CurrentChapterId()), EnumName(m_DestinationChapter),
              HasCompletedPrerequisite());
    // Checked afresh, because this method is public and can be reached without entering the zone.
    if (HasCompletedPrerequisite())
        return StartSailFlow();
    Log::Info("[ChapterNavigatorShip] Prerequisite missing for {}. Message shown.", Name());
    ShowMessage(true);
}

void ChapterNavigatorShip::StartSailFlow()
{
    // Skips the whole voyage: no key is written, no sound is played and the button stays as it
    // was.
    if (m_DestinationChapter == LevelManager::Instance->CurrentChapterId()) {
        Log::Info("[ChapterNavigatorShip] Already in destination chapter {}. Load skipped.",
                  EnumName(m_DestinationChapter));
        return;
    }
    const Ref<ChapterLevel> chapter = LevelManager::Instance->GetChapterById(m_DestinationChapter);
    const Ref<AddressableContentDownloader> downloader = AddressableContentDownloader::Instance;
    // The size is asked for only when the chapter is remote, has a label to ask by, and a
    // downloader exists. In the other cases, an unknown chapter included, the ship sails directly.
    if (!chapter || !chapter->IsRemoteContent() || !chapter->HasSceneGroupLabel() || !downloader)
        return Sail();

    const auto onSize = [this, chapter](int64_t bytes) {
        // A size of 0 or less leaves nothing to fetch, so the ship sails without a popup. From 1
        // byte up the popup is shown and Sail is handed to it as the callback.
        if (bytes < 1)
            return Sail();
        DownloadPopupUI::Show(chapter->SceneGroupLabel(), chapter->ChapterName(), {this, &ChapterNavigatorShip::Sail});
    };
    downloader->GetDownloadSize(chapter->SceneGroupLabel(), {this, onSize});
}

void ChapterNavigatorShip::Sail()
{
    // Set before the load begins, so the flag is already true for whatever the next chapter runs.
    // It is static and therefore outlives this ship.
    HasUsedShip = true;
    // A ship without structure info, or whose info yields no key, still sails; the voyage just
    // goes unrecorded.
    if (const auto key = InfoSo() ? InfoSo()->GetSaveSystemKey<bool>() : nullptr)
        key->SetValue(true);
    else
        Log::Warning("[ChapterNavigatorShip] {} has no key to record the voyage under.", Name());
    m_NavigationButton->SetObjectActive(false);
    AudioManager::Play(m_SailSfx);
    LevelManager::Instance->LoadChapter(m_DestinationChapter);
}

} // namespace Pelanor
