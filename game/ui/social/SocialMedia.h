/*
 * Splits a list of rewarded links into assets that hold the data and components that show it.
 * SocialMediaDataManager fixes the order of the links, and SocialMediaUIManager matches them to
 * its entries by index. Claims live in the save and not in the assets, so every reader of a link
 * sees the same state. A claim reaches other code through one static event.
 */
#pragma once

#include "engine/text/LocalizedString.h"
#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"
#include "game/data/rewards/CurrencyRewardData.h"

namespace Engine {
class Button;
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Pelanor {
namespace UI::SocialMedia {

/// One of the publisher's pages, with the reward for its first visit.
class SocialMediaLinkSO : public Asset {
    ENGINE_TYPE(SocialMediaLinkSO, Asset)

public:
    // The claim is stored under this key. Two links with the same platform name would share one
    // claim, and renaming a platform makes its old claim unreachable.
    std::string SaveKey() const { return "sns_" + m_PlatformName; }
    bool IsClaimed() const;
    /// Saved at once.
    void SetClaimed(bool claimed) const;
    const std::string& GetURL() const { return m_AndroidURL; }

    std::string m_PlatformName;
    LocalizedString m_LocalizedName;
    std::string m_AndroidURL;
    OptionalRef<Sprite> m_Icon;
    CurrencyRewardData m_CurrencyReward;
    Color m_NormalColor{1, 1, 1, 1};
    Color m_DisabledColor{0.5f, 0.5f, 0.5f, 0.7f};
};

class SocialMediaDataManager : public Asset {
    ENGINE_TYPE(SocialMediaDataManager, Asset)

public:
    void ResetAllClaims() const;

    std::vector<Ref<SocialMediaLinkSO>> m_SocialMediaLinks;
};

/// An entry of the list: a page's icon and name, and its reward until claimed.
class SocialMediaButtonController : public Component {
    ENGINE_TYPE(SocialMediaButtonController, Component)

public:
    void Initialize(Ref<SocialMediaLinkSO> data);
    void UpdateButtonState();
    void OnGetButtonClicked();
    void OnVisitBtnClicked();

private:
    Ref<Image> m_IconImage, m_RewardIcon;
    Ref<Button> m_GetButton;
    Ref<Text> m_ValueText, m_BtnNameText;
    Ref<SceneObject> m_ClaimedOverlay;
    // Null until Initialize; the other methods read it without a check, so Initialize must come
    // first.
    OptionalRef<SocialMediaLinkSO> m_SocialMediaData;

public:
    // Shared by all entries, so one subscription hears a claim from any of them. It outlives every
    // listener, which therefore has to unsubscribe before it is destroyed, as the manager does.
    static inline Event<int64_t> OnCurrencyClaimed;
};

class SocialMediaUIManager : public Component {
    ENGINE_TYPE(SocialMediaUIManager, Component)

public:
    void InitializeUI();
    void SetupUI();
    void ResetAllClaims();

private:
    void OnEnable() override { InitializeUI(); }
    void OnDestroy() override { SocialMediaButtonController::OnCurrencyClaimed.UnsubscribeAll(this); }
    void OnClaimed(int64_t) {}

    OptionalRef<SocialMediaDataManager> m_SocialMediaDataManager;
    // Matched by index to the data manager's links; each slot must be filled.
    std::vector<Ref<SocialMediaButtonController>> m_SocialMediaButtons;
};

class SnsPopupUI : public UIPanel {
    ENGINE_TYPE(SnsPopupUI, UIPanel)

public:
    void OnOpenButtonClicked();
    void OnCloseButtonClicked();

private:
    void Start() override;

    OptionalRef<Button> m_SnsPopupOpenBtn;
    Ref<Button> m_CloseButton;
};

} // namespace UI::SocialMedia

using UI::SocialMedia::SnsPopupUI;
using UI::SocialMedia::SocialMediaButtonController;
using UI::SocialMedia::SocialMediaDataManager;
using UI::SocialMedia::SocialMediaLinkSO;
using UI::SocialMedia::SocialMediaUIManager;

} // namespace Pelanor
