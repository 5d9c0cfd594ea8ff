/*
 * Declares the language picker and its tiles. The panel owns the pending choice; a tile holds a
 * copy of its option and a callback, and is given both again at each refresh.
 */
#pragma once

#include "framework/ui/UIPanel.h"
#include "game/ui/settings/LanguageSettingsController.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

/// One language in the picker.
class LanguageSettingTile : public Component {
    ENGINE_TYPE(LanguageSettingTile, Component)

public:
    void Initialize(const LanguageOption& languageOption, Callback<LanguageOption> clicked);
    void SetTitle(std::string title);
    void SetState(const LanguageOption& languageOption);

private:
    void OnDestroy() override;
    void Clicked();

    Ref<Button> m_Button;
    Ref<Text> m_Title;
    // A tile without a background works, but shows no state.
    OptionalRef<Image> m_BgImage;
    Color m_SelectedState;
    Color m_InactiveState = Color::White;
    Color m_ActiveState{0.2f, 0.85f, 0.35f, 0.95f};

    LanguageOption _languageOption;
    Callback<LanguageOption> _clicked;
};

/// The language picker. A tap only marks a language; applying it reloads the chapter.
class LanguageSettingsUI : public UIPanel {
    ENGINE_TYPE(LanguageSettingsUI, UIPanel)

    void OnCreate() override;
    void Start() override;
    void BeforeShow() override;
    void OnDestroy() override;

    // True while the marked code differs from the one in use; the apply button can be pressed only
    // then.
    bool HasPendingLanguageChange() const;
    void ResetPendingSelection();
    void RefreshTiles();
    void RefreshApplyButtonState();
    void OnLanguageSelected(LanguageOption languageOption);
    void OnApplyButtonClick();
    void OnCloseButtonClick();

    OptionalRef<Button> m_CloseButton, m_ApplyButton;
    // Filled in the order of the options: tile i shows option i.
    std::vector<Ref<LanguageSettingTile>> m_Tiles;

    const LanguageSettingsController* _controller = &LanguageSettingsController::Instance();
    // The marked language, not yet applied. It goes back to the code in use at each opening and
    // after a failed switch.
    std::string _pendingLocaleCode;
};

} // namespace Pelanor
