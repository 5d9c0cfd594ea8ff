#pragma once

#include "engine/text/LocalizedString.h"
#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"

namespace Engine {
class Animator;
class Image;
class Slider;
class Text;
class Timeline;
} // namespace Engine

namespace Pelanor {

class MainQuest;
namespace Data {
class MainQuestItem;
} // namespace Data
using Data::MainQuestItem;
class MainQuestItemPreview;
namespace Data {
class MainQuestItemsCollection;
} // namespace Data
using Data::MainQuestItemsCollection;
namespace ObjectiveSystem {
class ObjectiveManager;
} // namespace ObjectiveSystem
using ObjectiveSystem::ObjectiveManager;

namespace UI {

/// The bottles of the main quest, each slot lit once its bottle is on the boat; and a way to the cage.
class MainQuestUI : public UIPanel {
    ENGINE_TYPE(MainQuestUI, UIPanel)

public:
    static constexpr std::string_view FocusOnCageQuestKey = "FocusOnCageQuestKey";

    void Init();
    void RefreshUI();
    void OnCloseButtonCLicked();
    void OnQuestFocusButtonClick();
    void FocusOnQuest();

private:
    void OnCreate() override;
    void BeforeShow() override;
    void BeforeHide() override;

    OptionalRef<MainQuest> m_MainQuest;
    Ref<Button> m_CloseButton, m_QuestFocusButton;
    Ref<MainQuestItemsCollection> m_MainQuestItemsCollection;
    std::vector<Ref<MainQuestItemPreview>> m_ItemsPreview;
    std::string m_PopSFX;
    OptionalRef<Timeline> m_ShowTimeline;
};

} // namespace UI

using UI::MainQuestUI;

class QuestUIItem;

/// One main quest: find a bottle. Done is saved under its label.
class Quest : public Asset {
    ENGINE_TYPE(Quest, Asset)

public:
    void LoadData();
    void SaveData() const;
    void SetAsCompleted();
    std::string SaveKey() const { return "MainQuestCompleted_" + m_Label; }

    OptionalRef<Sprite> m_Icon;
    std::string m_Label;
    /// Its name in the list, in the player's language; the label also names its save key, so it stays as it is.
    LocalizedString m_Title;
    OptionalRef<MainQuestItem> m_MainQuestItem;

    bool IsCompleted = false;
    /// Its row in the list, once the list has started.
    Ref<QuestUIItem> UIItem;
};

/// A row of the main quest list.
class QuestUIItem : public Component {
    ENGINE_TYPE(QuestUIItem, Component)

public:
    void Initialize(Ref<Pelanor::Quest> quest);
    void SetCompleted();

private:
    Ref<Image> m_Icon, m_IconDisabled;
    Ref<SceneObject> m_CompletedIcon;
    Ref<Text> m_Label;

public:
    Ref<Pelanor::Quest> Quest;
};

namespace QuestSystem {

/// Every main quest in a list, with how many are done.
class MainQuestUIPanel : public UIPanel {
    ENGINE_TYPE(MainQuestUIPanel, UIPanel)

public:
    static inline Ref<MainQuestUIPanel> Instance;

    void CompleteQuest(Ref<Pelanor::Quest> quest);

private:
    void OnCreate() override;
    void Start() override;
    void BeforeHide() override;
    void UpdateProgress();

    std::vector<Ref<Pelanor::Quest>> m_MainQuests;
    Prefab<QuestUIItem> m_QuestUIItemTemplate;
    Ref<Transform> m_QuestUIItemParent;
    Ref<Slider> m_ProgressSlider;
    Ref<Text> m_ProgressText;
    Ref<Button> m_CloseButton, m_QuestFocusButton;
    float m_QuestShowDelay = 2;
};

} // namespace QuestSystem

using QuestSystem::MainQuestUIPanel;

namespace ObjectiveSystem::UI {

/// An objective screen with nothing of its own.
class ObjectiveUIPanel : public UIPanel {
    ENGINE_TYPE(ObjectiveUIPanel, UIPanel)
};

/// Whether the player has been through the objective lesson.
class ObjectiveTutorialController : public Component {
    ENGINE_TYPE(ObjectiveTutorialController, Component)

private:
    void Start() override;

    // Wired in the scene for the lesson's pointer; the flag below is all the game reads.
    OptionalRef<SceneObject> m_TutorialHand;
    OptionalRef<Animator> m_TutorialHandAnimator;
    OptionalRef<ObjectiveManager> m_ObjectiveManager;

public:
    bool IsTutorialComplete = false;
};

} // namespace ObjectiveSystem::UI

using ObjectiveSystem::UI::ObjectiveTutorialController;
using ObjectiveSystem::UI::ObjectiveUIPanel;

} // namespace Pelanor
