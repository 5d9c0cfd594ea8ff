#pragma once

#include "engine/audio/SoundName.h"
#include "engine/text/LocalizedString.h"
#include "game/data/areas/AreaId.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/world/structures/PlayerTriggerZone.h"

namespace Engine {
class Button;
class Sprite;
class Text;
} // namespace Engine

namespace Pelanor {

/// Sails to another chapter, once its prerequisite is met and that chapter is on the device.
class ChapterNavigatorShip : public PlayerInteractionZone, public ISaveSystemKeyUser {
    ENGINE_TYPE(ChapterNavigatorShip, PlayerInteractionZone)

public:
    static void ResetHasUsedShip() { HasUsedShip = false; }

    /// Does not ask for the prerequisite.
    void StartSailFlow();
    Ref<Transform> DropPosition() const { return m_DropPosition; }
    void OnNavigationButtonClick();
    void LoadTargetChapter();
    void Sail();
    bool HasCompletedPrerequisite() const;
    void ShowMessage(bool show);

private:
    void OnCreate() override { Instance = this; }
    void Start() override;

protected:
    void OnPlayerEntered(Ref<SceneObject> trigger, Ref<Collider> other) override;
    void OnPlayerExited(Ref<SceneObject> trigger, Ref<Collider> other) override;

private:
    OptionalRef<Sprite> m_Icon;
    ChapterId m_DestinationChapter = ChapterId::Chapter2;
    OptionalRef<Text> m_PrerequisiteText;
    Ref<Button> m_NavigationButton;
    Ref<Transform> m_DropPosition;
    bool m_RequiresPrerequisite = true;
    OptionalRef<SaveSystemBoolKey> m_PrerequisiteKey;
    LocalizedString m_PrerequisiteMessage;
    /// Sounds as it casts off, and carries over the chapter's loading.
    SoundName m_SailSfx;

public:
    /// Tells the next chapter that the crab came by sea. Not saved.
    static inline bool HasUsedShip = false;
    static inline Ref<ChapterNavigatorShip> Instance;
};

} // namespace Pelanor
