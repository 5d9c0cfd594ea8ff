#pragma once

#include "game/Prelude.h"
#include "game/boot/levelup/ILevelUpAction.h"
#include "game/objectives/tutorials/BaseUITutorial.h"

namespace Engine {
class Button;
}

namespace Pelanor {

class DiaryUI;

class HandUIIndicator;
class NewFeatureUnlock;
class PopupButtonLoader;

/// A hand on the diary's button, until its first tap.
class DiaryTutorial : public BaseUITutorial {
    ENGINE_TYPE(DiaryTutorial, BaseUITutorial)

public:
    void Initialize(Ref<Button> diaryIconButton, Ref<HandUIIndicator> handUIIndicator)
    {
        m_DiaryIconButton = diaryIconButton;
        m_HandUIIndicator = handUIIndicator;
    }
    void StartTutorial(bool enableClickRestriction);
    void OnClickedDiaryButton();

private:
    friend class DiaryController;

    Ref<Button> m_DiaryIconButton;
    Ref<HandUIIndicator> m_HandUIIndicator;
    bool _showDimScreen = false;
    static constexpr std::string_view _showedDiaryTutorial = "DiaryTutorialKey";
};

/// Unlocks the diary as one of the actions of a level-up.
class DiaryController : public Component, public ILevelUpAction {
    ENGINE_TYPE(DiaryController, Component)

public:
    static inline Ref<DiaryController> Instance;

    /// The first time that the level suffices, this unlocks the diary for good.
    bool IsUnlocked() const;
    void StartAction() override;
    void RegisterUI(Ref<DiaryUI> diaryUI) { m_DiaryUI = diaryUI; }
    void Init() {}
    void OnPlayerLevelledUp(int levelNo);
    /// The unlock flag changed.
    void OnValueChanged();
    void OnAllLevelUpActionCompleted();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Unsubscribe();
    void ShowButtonAndStartTutorial();

    OptionalRef<DiaryUI> m_DiaryUI;
    Ref<NewFeatureUnlock> m_DiaryFeatureUnlock;
    Ref<Pelanor::DiaryTutorial> DiaryTutorial;
    bool _canShowTutorial = false;
    Ref<PopupButtonLoader> _popupLoader;
};

} // namespace Pelanor
