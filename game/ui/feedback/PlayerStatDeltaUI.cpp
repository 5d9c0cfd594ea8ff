/*
 * Announces changes of the overall stat score. The controller remembers the last score and hands
 * it on with the new one at a stats update; the panel then fades in, counts from old to new and
 * hides. A routine beside that sequence refits the layout to the text.
 */
#include "game/ui/feedback/PlayerStatDeltaUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/utilities/Helper.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/stats/StatsManager.h"

namespace Pelanor {

REGISTER(PlayerStatDeltaUI, m_Parent, m_ParentCanvasGroup, m_ParentLayoutGroup, m_TotalStatLayoutGroup, m_StatText,
         m_StatTextContentSizeFitter, m_DeltaText, m_ArrowImage, m_ArrowGreen, m_ArrowRed);
REGISTER(PlayerStatDeltaController, m_PlayerStatDeltaUI);

void PlayerStatDeltaUI::ShowStatDeltaUI(int previousScore, int currentScore)
{
    if (previousScore == currentScore)
        return;
    // Equal scores have already returned, so whatever is not a fall is a rise.
    m_ArrowImage->SetSprite(currentScore < previousScore ? m_ArrowRed : m_ArrowGreen);
    m_StatText->SetText(std::to_string(previousScore));
    // Subtracted in 64 bits, since two distant ints could overflow. From 120 to 95 it reads 25,
    // and only the arrow tells the direction.
    m_DeltaText->SetText(std::to_string(std::abs(int64_t{currentScore} - previousScore)));
    m_Parent->SetLocalScale(1.1f);
    m_ParentCanvasGroup->SetAlpha(0);
    StartRoutine(FitToScore());

    // A hide that is under way would end the new sequence with it.
    _currentSeq.Complete();
    _sequence.Kill();
    // The steps add up to 2.2 seconds before the hide begins.
    _sequence = Sequence::Create(this)
                    .AppendInterval(0.1f)
                    .AppendCallback(this, [this] { PlayShow(); })
                    .Append(Tween::Scale(m_Parent, 1, 0.2f).SetEase(Ease::OutSine))
                    .Join(Tween::Fade(m_ParentCanvasGroup, 1, 0.2f).SetEase(Ease::OutSine))
                    .AppendInterval(0.4f)
                    .Append(Helper::AnimateNumberForText(m_StatText, previousScore, currentScore, 0.5f))
                    .AppendInterval(1)
                    .AppendCallback(this, [this] { PlayHide(); });
}

Routine PlayerStatDeltaUI::FitToScore()
{
    co_await NextFrame();
    m_StatTextContentSizeFitter->SetEnabled(true);
    // Nothing is laid out under a hidden canvas: rebuilt sooner, the score would keep its old width.
    co_await Until([this] { return IsVisible(); });
    co_await Frames(2);
    // The total's group goes first, so that the parent group can take in its new size.
    Layout::RebuildNow(RectOf(m_TotalStatLayoutGroup));
    co_await Frames(2);
    Layout::RebuildNow(RectOf(m_ParentLayoutGroup));
    m_StatTextContentSizeFitter->SetEnabled(false);
}

void PlayerStatDeltaController::Start()
{
    // Read before subscribing, so the first update has a real score to compare with.
    _previousStatScore = StatsManager::Instance->OverallStatScore;
    StatsManager::Instance->OnStatsUpdated.Subscribe(this, &PlayerStatDeltaController::ShowStatDeltaUI);
}

void PlayerStatDeltaController::ShowStatDeltaUI()
{
    // Returns before the remembered score changes: 100 to 130 on a level-up, then 140, later shows
    // 40.
    if (PlayerLevelManager::JustPlayerLeveledUp)
        return;
    const int score = StatsManager::Instance->OverallStatScore;
    m_PlayerStatDeltaUI->ShowStatDeltaUI(std::exchange(_previousStatScore, score), score);
}

} // namespace Pelanor
