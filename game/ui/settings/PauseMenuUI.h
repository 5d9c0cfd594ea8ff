#pragma once

#include "engine/text/LocalizedString.h"
#include "framework/ui/KesButton.h"
#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"

namespace Engine {
class Slider;
class Text;
class Timeline;
} // namespace Engine

namespace Pelanor {

/// Freezes the game and offers the settings, each of which is saved as it changes.
class PauseMenuUI : public UIPanel {
    ENGINE_TYPE(PauseMenuUI, UIPanel)

public:
    /// Raised by the secret combination: the privacy button with everything off. The developer tools listen.
    static inline Event<> OnDebugConsoleRequested;

    void OnPauseButtonClick();
    void OnCloseButtonClick();
    void OnMusicSliderValueChange(float value);
    void OnSfxButtonClick();
    void OnHapticButtonClick();
    void OnQualityButtonClick();
    void OnPrivacyPolicyButtonClick();
    void OnLanguageButtonClick();

    static void SetLowQuality(bool isLowQualityButtonOn);
    static bool HasUserChangedQualitySettings();

    void UpdateLanguageText();
    void Init();
    void PauseGame();
    void ResumeGame();
    void CheckToEnableDebugConsole();

private:
    void Start() override;
    void BeforeShow() override;
    void BeforeHide() override;

    void ShowSwitches();
    void ShowVolume();
    void OpenPrivacyPolicy() const;

    Ref<Button> m_CloseButton;
    Ref<Button> m_PrivacyPolicyButton;
    /// An http(s) address, or a page of the game's own content.
    std::string m_PrivacyPolicyUrl;
    Ref<Slider> m_Slider;
    Ref<Text> m_Text;
    Ref<Button> m_SfxButton;
    Ref<SceneObject> m_OnIconSfx, m_OffIconSfx;
    Ref<Button> m_HapticButton;
    Ref<SceneObject> m_OnIconHaptic, m_OffIconHaptic;
    Ref<Button> m_QualityButton;
    Ref<SceneObject> m_OnIconQuality, m_OffIconQuality;
    int m_SortingOrderWhenPop = 999;
    Ref<KesButton> m_LanguageBtn;
    OptionalRef<Text> m_LanguageText;
    bool m_IsPauseMenuOn = false;
    Ref<Timeline> m_Timeline;
    Ref<Text> m_VersionText;
    LocalizedString m_LocalizedVersion;

    bool _isSfxButtonOn = true, _isHapticButtonOn = true, _isLowQualityButtonOn = false;
    float _musicSliderValue = 1;
    // The engine's canvases sort by order alone: the order taken while open lifts it over the rest.
    int _initialSortingOrder = 0;
};

} // namespace Pelanor
