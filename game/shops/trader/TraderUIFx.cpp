/*
 * Staggers the entry of a list's rows, started by a timeline. GetAndResetActiveItem collects and
 * hides the rows, and PlayAllItemAnimations then slides, fades and stretches them in. The
 * collecting must come first, because the animation runs over _activeItems alone.
 */
#include "game/shops/trader/TraderUIFx.h"

#include "engine/content/Register.h"
#include "engine/tween/Timeline.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Pelanor {

REGISTER(TraderUIFx, m_Timeline, m_Duration, m_Delay, m_EffectScaleX, m_EffectPositionX, m_Content, Play,
         GetAndResetActiveItem, PlayAllItemAnimations);

void TraderUIFx::Play() { m_Timeline->Play().Unscaled(); }

void TraderUIFx::GetAndResetActiveItem()
{
    if (!m_Content)
        return;
    _activeItems.clear();
    for (const Ref<Transform>& child : m_Content->Children()) {
        // Rows past the first inactive one are ignored, so the active rows must sit together at
        // the front.
        if (!child->GetSceneObject()->IsActiveSelf())
            break;
        const Ref<RectTransform> item = child.As<RectTransform>();
        if (!item)
            continue;
        if (const Ref<CanvasGroup> group = item->GetComponent<CanvasGroup>())
            group->SetAlpha(0);
        item->SetLocalScale(1);
        _activeItems.push_back(item);
    }
}

void TraderUIFx::PlayAllItemAnimations()
{
    // Finishing the old run first brings the rows to their resting places, since their current
    // position and scale are read below as the end values.
    if (_itemAnimationSequence)
        _itemAnimationSequence.CompleteAndKill();
    _itemAnimationSequence = Sequence::Create(this);
    for (int i = 0; i < Count(_activeItems); ++i) {
        const Ref<RectTransform>& item = _activeItems[i];
        const Sequence slide =
            Sequence::Create(this).Append(Tween::AnchoredMoveX(item, item->AnchoredPosition().x, m_Duration)
                                              .From(m_EffectPositionX)
                                              .SetEase(Ease::OutQuad));
        if (const Ref<CanvasGroup> group = item->GetComponent<CanvasGroup>())
            slide.Join(Tween::Fade(group, 1, m_Duration).SetEase(Ease::OutQuad));
        slide.Insert(0.1f,
                     Tween::ScaleX(item, item->LocalScale().x, m_Duration).From(m_EffectScaleX).SetEase(Ease::OutQuad));
        // With the default delay of 0.05 s, row 2 starts at 0.1 s, while the 0.2 s slides of rows
        // 0 and 1 are still running.
        _itemAnimationSequence.Insert(m_Delay * static_cast<float>(i), slide);
    }
}

} // namespace Pelanor
