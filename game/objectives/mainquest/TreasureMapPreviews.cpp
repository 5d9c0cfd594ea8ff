/*
 * Fills and wires two small previews: a titled picture that can be tapped, and a reward bubble
 * that also shows a map piece. Start and OnDestroy mirror each other's subscriptions, while Setup
 * and Show supply the content.
 */
#include "game/objectives/mainquest/TreasureMapPreviews.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Pelanor::UI::TreasureMap {

REGISTER(SimpleItemPreviewUI, m_Widget, m_Title, m_ItemImage, m_Button);
REGISTER(TreasureMapRewardPreviewUI, m_MapPreview);

void SimpleItemPreviewUI::Start() { m_Button->OnClick.Subscribe(this, &SimpleItemPreviewUI::Click); }

void SimpleItemPreviewUI::OnDestroy() { m_Button->OnClick.Unsubscribe(this, &SimpleItemPreviewUI::Click); }

void SimpleItemPreviewUI::Setup(std::string title, Ref<Sprite> icon, Action onClick)
{
    m_Title->SetText(std::move(title));
    m_ItemImage->SetSprite(icon);
    // Only the stored action changes, so a repeated Setup swaps what a tap does without adding a
    // second subscription.
    _onClick = onClick;
}

void SimpleItemPreviewUI::Click()
{
    Log::Info("Clicked");
    _onClick();
}

void TreasureMapRewardPreviewUI::Start()
{
    OnCompleteHide.Subscribe(this, &TreasureMapRewardPreviewUI::OnBubbleHidden);
}

void TreasureMapRewardPreviewUI::OnDestroy()
{
    OnCompleteHide.Unsubscribe(this, &TreasureMapRewardPreviewUI::OnBubbleHidden);
}

void TreasureMapRewardPreviewUI::Show(const RewardList& rewards, Vec2 uiPos, Ref<Sprite> icon)
{
    // It switched itself off when its bubble last hid.
    SetObjectActive(true);
    m_MapPreview->SetSprite(icon);
    // Picks the inherited two-argument overload, so this does not call itself.
    Show(rewards, uiPos);
}

} // namespace Pelanor::UI::TreasureMap
