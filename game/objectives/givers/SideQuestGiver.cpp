/*
 * Runs a quest character in the world: it reacts to the player through two trigger zones, shows
 * signs and a pop-up over the character, and opens the matching quest screen on a tap. Start makes
 * the subscriptions, while signs, texts and tweens wait for the gameplay scene. The quest holds
 * the status, and each change of it redraws the signs and the pop-up. Until the quest is accepted,
 * entering the zone first checks a level or XP requirement and then another giver's quest. A
 * completed quest switches the quest trigger, pop-up and signs off.
 */
#include "game/objectives/givers/SideQuestGiver.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "engine/text/Text.h"
#include "engine/text/TextWobble.h"
#include "engine/text/Typewriter.h"
#include "engine/ui/Image.h"
#include "framework/utilities/Helper.h"
#include "framework/utilities/VibrationController.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/feedback/ZodeFeedbacks.h"
#include "game/data/areas/AreaManager.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/objectives/givers/MultipleQuestUI.h"
#include "game/objectives/givers/QuestPopUpUI.h"
#include "game/objectives/sidequests/SideQuestCollection.h"
#include "game/objectives/targets/FocusObjectController.h"
#include "game/objectives/targets/FocusTargets.h"
#include "game/objectives/targets/ObjectiveGameObjectKey.h"
#include "game/objectives/targets/PlayerPosition.h"
#include "game/objectives/tutorials/ScriptableInteger.h"
#include "game/ui/experience/XpPanelUI.h"
#include "game/ui/guide/LineIndicatorController.h"
#include "game/world/cargo/CargoStorage.h"
#include "game/world/keys/ObjectiveKeyAndSceneObjects.h"
#include "game/world/structures/PlayerTriggerZone.h"

namespace Pelanor::ObjectiveSystem {

namespace {

using Status = BaseSideQuest::Status;
using Milestone = BaseSideQuest::Milestone;

constexpr float FocusSeconds = 2.5f;

} // namespace

REGISTER(SideQuestGiver, m_BaseSideQuest, m_PreRequisiteType, m_PreRequisiteXPLevel, m_PrerequisiteXP,
         m_PreRequisiteXPMessage, m_LocalizedPreRequisiteXPMessage, m_PrerequisiteQuestGiver,
         m_PrerequisiteQuestMinMilestone, m_PreRequisiteMessage, m_LocalizedPreRequisiteMessage, m_QuestTrigger,
         m_AnimationTrigger, m_DisableInteractionUntilStart, m_QuestInteractionUI, m_QuestInteractionUIIcon,
         m_QuestInteractionUIProgressText, m_QuestInteractionButton, m_QuestInteractionUIPopDuration, m_PrerequisiteUI,
         m_PrerequisiteText, m_PrerequisiteButton, m_SignParent, m_ExclamatorySign, m_QuestionMarkSign,
         m_ReadyToCollectSign, m_NotificationBadge, m_ParticlePos, m_AlwaysPlayIdleAnimation, TestParticle);

void SideQuestGiver::Validate(Problems& problems) const
{
    const auto collection = Assets::TryLoad<SideQuestCollection>("SideQuestCollection");
    if (!collection)
        return problems.Error("SideQuestCollection singleton asset is missing.");
    // A giver with no quest assigned skips this check.
    if (m_BaseSideQuest && !collection->Contains(m_BaseSideQuest))
        problems.Error("{} is not registered in SideQuestCollection.", m_BaseSideQuest->Name());
}

void SideQuestGiver::OnCreate() { _animator = GetComponentInChildren<Animator>(); }

void SideQuestGiver::Start()
{
    // Resets the flag, so a call to OverridePrerequisiteUIShow has to come after Start to last.
    _isPrerequisiteVisible = true;
    // Called for its side effect: the target is built and cached before the quest is handed this
    // giver, which exposes it through ISideQuestGiver.
    SourceFocusTarget();
    m_BaseSideQuest->Initialize(this);
    _typewriter = m_PrerequisiteText->GetComponent<Typewriter>();
    _textAnimator = m_PrerequisiteText->GetComponent<TextWobble>();
    m_QuestInteractionUI->SetLocalScale(0);
    // Returns before any subscription is made, so a giver whose quest is already done does not
    // react to the player at all.
    if (m_BaseSideQuest->IsCompleted())
        return SwitchOff();

    m_QuestTrigger->OnTriggerEnterEvent.Subscribe(this, [this](Ref<SceneObject>, Ref<Collider> other) {
        if (PlayerTriggerZone::IsPlayer(*other))
            OnPlayerEntered();
    });
    m_QuestTrigger->OnTriggerExitEvent.Subscribe(this, [this](Ref<SceneObject>, Ref<Collider> other) {
        if (PlayerTriggerZone::IsPlayer(*other))
            OnPlayerExited();
    });
    m_AnimationTrigger->OnTriggerEnterEvent.Subscribe(
        this, [this](Ref<SceneObject>, Ref<Collider>) { ConsiderWavingToAttractPlayer(); });
    m_AnimationTrigger->OnTriggerExitEvent.Subscribe(
        this, [this](Ref<SceneObject>, Ref<Collider>) { CharacterStopWaving(); });
    m_BaseSideQuest->StatusChangeEvent.Subscribe(this, [this](Ref<Pelanor::BaseSideQuest>) { OnStatusChanged(); });
    m_QuestInteractionButton->OnClick.Subscribe(this, &SideQuestGiver::OnInteractionClicked);
    m_PrerequisiteButton->OnClick.Subscribe(this, &SideQuestGiver::OnPrerequisiteClicked);
    LevelController::WhenGameplaySceneLoaded({this, &SideQuestGiver::FinishSetUp});
}

void SideQuestGiver::OnDestroy()
{
    // The quest is held by reference and may outlive this giver, so its event must drop the
    // callback that captured `this`.
    m_BaseSideQuest->StatusChangeEvent.UnsubscribeAll(this);
    // Kept tweens do not go away when they finish, so they have to be ended by hand.
    for (const Tween& tween : {_popupUpTween, _popupDownTween, _signUpTween, _signDownTween})
        tween.Kill();
}

void SideQuestGiver::FinishSetUp()
{
    SetSigns();
    FillInteractionUI();
    BuildTweens();
    if (_typewriter)
        _typewriter->PlayOnEnable = true;
    const std::string area = AreaManager::GetAreaName(GetSceneObject());
    // An area named "Beach" passes "Beach - ", while no area passes the empty string, without a
    // stray dash.
    m_BaseSideQuest->SetCode(area.empty() ? area : area + " - ");
}

// Built on first use and then shared by all callers. When no key is found, the target is cached
// all the same, so the error is logged once per giver, and FocusOnSource tests the key before
// using it.
std::shared_ptr<ObjectiveFocusOnTransform> SideQuestGiver::SourceFocusTarget() const
{
    if (_sourceFocusTarget)
        return _sourceFocusTarget;
    _sourceFocusTarget = std::make_shared<ObjectiveFocusOnTransform>();
    const auto keyed = GetComponent<OGKSceneObject>();
    if (keyed && keyed->GetObjectiveSceneObjectKey())
        _sourceFocusTarget->SetFocusTransformKey(keyed->GetObjectiveSceneObjectKey());
    else
        Log::Error("OGK not found for {} at {}", Name(), Helper::FullObjectPath(GetSceneObject()));
    return _sourceFocusTarget;
}

void SideQuestGiver::FocusOnSource()
{
    const Ref<ObjectiveGameObjectKey> key = SourceFocusTarget()->FocusTransformKey();
    if (key && FocusObjectController::Instance)
        FocusObjectController::Instance->FocusObjectAndGetBack(key->GetComponent<Transform>(), FocusSeconds, true);
}

// Counted from the start, the camera moves at 0.5 s, the giver waves at 1.5 s, and at 3.5 s the
// camera is reset, the waving stops and the guide line is set. If the prerequisites are not met,
// the giver does not wave, but the other steps still run.
Sequence SideQuestGiver::CallPlayerOver(Owner owner, Ref<Transform> spot)
{
    return Sequence::Create(owner)
        .AppendInterval(0.5f)
        .AppendCallback(this, [spot] { FocusObjectController::Instance->FocusObject(spot); })
        .AppendInterval(1)
        .AppendCallback(this, [this] { ConsiderWavingToAttractPlayer(); })
        .AppendInterval(2)
        .AppendCallback(this, [this, spot] {
            FocusObjectController::Instance->Reset();
            CharacterStopWaving();
            LineIndicatorController::Instance->SetTarget(spot);
        });
}

void SideQuestGiver::OnStatusChanged()
{
    SetSigns();
    FillInteractionUI();
    if (m_BaseSideQuest->IsCompleted())
        SwitchOff();
}

// At most one of the three signs is on at a time, and the badge goes with the ready sign. Any
// other status, such as Completed, hides all four.
void SideQuestGiver::SetSigns()
{
    const Status status = m_BaseSideQuest->CurrentStatus();
    m_ExclamatorySign->SetActive(status == Status::Deactivated);
    m_QuestionMarkSign->SetActive(status == Status::InProgress);
    m_ReadyToCollectSign->SetActive(status == Status::ReadyToCollect);
    m_NotificationBadge->SetActive(status == Status::ReadyToCollect);
}

void SideQuestGiver::SwitchOff()
{
    m_QuestTrigger->SetObjectActive(false);
    m_QuestInteractionUI->SetObjectActive(false);
    for (const Ref<SceneObject>& shown :
         {m_ExclamatorySign, m_QuestionMarkSign, m_ReadyToCollectSign, m_NotificationBadge})
        shown->SetActive(false);
}

void SideQuestGiver::FillInteractionUI()
{
    // A step without an icon of its own shows the quest's, not an empty square.
    const Ref<Sprite> icon = m_BaseSideQuest->GetCollectIcon();
    m_QuestInteractionUIIcon->SetSprite(icon ? icon : GetIcon());
    m_QuestInteractionUIProgressText->SetText(m_BaseSideQuest->GetProgressText());
}

// The event goes out and the sign shrinks whether or not the quest is open to the player. The
// requirements are checked in order and the first unmet one is shown: at level 4 with level 5
// required, the level message appears and the other quest is not looked at. An accepted quest
// skips these checks.
void SideQuestGiver::OnPlayerEntered()
{
    OnQuestTriggerEnter.Raise();
    HideSign();
    m_PrerequisiteUI->SetActive(false);

    if (!m_BaseSideQuest->IsAtLeast(Milestone::Accepted)) {
        if (!CheckIfPrerequisiteTypeComplete())
            return ShowPrerequisite(m_LocalizedPreRequisiteXPMessage.GetOr(m_PreRequisiteXPMessage));
        if (!CheckIfPrerequisiteQuestCompleted())
            return ShowPrerequisite(QuestPrerequisiteMessage());
        m_BaseSideQuest->CheckIfAlreadyCompleted();
    }
    // Asks the quest again instead of reusing the earlier answer, so it sees whatever status
    // CheckIfAlreadyCompleted left. With the flag set, an unaccepted quest gets no pop-up here and
    // must be started by other means.
    if (m_DisableInteractionUntilStart && !m_BaseSideQuest->IsAtLeast(Milestone::Accepted))
        return;
    ShowInteractionUI();
    HandInQuestCurrency();
}

// Clears both the message and the pop-up, because entering does not record which of them it
// showed.
void SideQuestGiver::OnPlayerExited()
{
    OnQuestTriggerExit.Raise();
    m_PrerequisiteUI->SetActive(false);
    ShowSign();
    HideInteractionUI();
}

void SideQuestGiver::OnInteractionClicked()
{
    // Ignores taps while a panel is opening, so that a second tap does not start another screen on
    // top.
    if (UIPanel::IsOpeningUI())
        return;
    if (const auto single = m_BaseSideQuest.As<SingleSideQuest>())
        QuestPopUpUI::Instance->Init(single);
    else if (const auto multi = m_BaseSideQuest.As<MultiSideQuest>())
        MultipleQuestUI::Instance->Init(multi, false);
    AudioManager::ButtonClick();
}

void SideQuestGiver::OnPrerequisiteClicked()
{
    // Follows the same order as OnPlayerEntered, so the tap leads to the requirement that the
    // message named.
    if (!HasGrownEnough())
        XpPanelUI::Instance->Pop();
    else if (m_PrerequisiteQuestGiver && FocusObjectController::Instance)
        FocusObjectController::Instance->FocusObjectAndGetBack(
            m_PrerequisiteQuestGiver->GetTriggerEventLauncher()->GetTransform(), FocusSeconds, true);
}

bool SideQuestGiver::HasGrownEnough() const
{
    // The limits are inclusive: with level 5 required, a player at level 5 passes.
    if (m_PreRequisiteType == PreRequisiteType::XPLevel)
        return PlayerLevelManager::Instance->CurrentPlayerXPLevel() >= m_PreRequisiteXPLevel;
    return CurrencyManager::Instance->XpCurrency->CurrencyInAccount() >= ScriptableInteger::ValueOf(m_PrerequisiteXP);
}

bool SideQuestGiver::CheckIfPrerequisiteQuestCompleted() const
{
    // The null test must stay ahead of the dereference; a giver that depends on no other passes
    // here.
    return _isPrerequisiteCompleted || !m_PrerequisiteQuestGiver ||
           m_PrerequisiteQuestGiver->BaseSideQuest()->IsAtLeast(m_PrerequisiteQuestMinMilestone);
}

bool SideQuestGiver::CheckIfPrerequisiteCompleted() const
{
    return CheckIfPrerequisiteTypeComplete() && CheckIfPrerequisiteQuestCompleted();
}

// Needs a prerequisite giver. OnPlayerEntered ensures that by calling this after
// CheckIfPrerequisiteQuestCompleted has failed, which it cannot do without one. With the title
// "Fish", the template "Finish _ first" gets the quoted, coloured title in place of the
// underscore, and the localized text receives it as an argument.
std::string SideQuestGiver::QuestPrerequisiteMessage() const
{
    const std::string title =
        fmt::format("<color=#227CB6>\"{}</color>\"", m_PrerequisiteQuestGiver->BaseSideQuest()->Title());
    return m_LocalizedPreRequisiteMessage.GetOr(Strings::Replace(m_PreRequisiteMessage, "_", title), {title});
}

void SideQuestGiver::ShowPrerequisite(std::string message)
{
    // Without a typewriter, the text is set before the panel turns on, so an old message does not
    // flash up. With one, the panel turns on first and the typewriter then receives the text. If
    // visibility was overridden to false, the text is still set but the panel stays hidden.
    if (!_typewriter) {
        m_PrerequisiteText->SetText(std::move(message));
        m_PrerequisiteUI->SetActive(_isPrerequisiteVisible);
        return;
    }
    _typewriter->SetEnabled(true);
    if (_textAnimator)
        _textAnimator->SetEnabled(true);
    m_PrerequisiteUI->SetActive(_isPrerequisiteVisible);
    _typewriter->ShowText(std::move(message));
}

void SideQuestGiver::HandInQuestCurrency()
{
    const Ref<QuestCurrency> currency = m_BaseSideQuest->GetQuestCurrencyIfAvailable();
    if (!currency || !CargoStorage::Instance->HasQuestItem(currency))
        return;
    // The item leaves the cargo whether or not the feedbacks are found; without them just the
    // particle is missing.
    CargoStorage::Instance->RemoveQuestItem(currency);
    // Found at use: the crab may come with a later scene than the giver's.
    if (const auto feedbacks = PlayerTransform()->GetComponentInChildren<ZodeFeedbacks>())
        feedbacks->PlayQuestItemParticle(currency->GetIcon(), m_ParticlePos);
    VibrationController::PlayLightTrigger();
}

void SideQuestGiver::TestParticle()
{
    const Ref<Currency> meat = CurrencyManager::Instance->MeatCurrency;
    const auto feedbacks = PlayerTransform()->GetComponentInChildren<ZodeFeedbacks>();
    if (meat && feedbacks)
        feedbacks->PlayQuestItemParticle(meat->GetIcon(), m_ParticlePos);
}

void SideQuestGiver::ConsiderWavingToAttractPlayer()
{
    // A giver whose quest is still locked does not wave. Stopping has no such condition.
    if (CheckIfPrerequisiteCompleted())
        SetWaving(true);
}

void SideQuestGiver::SetWaving(bool waving)
{
    if (_animator && !m_AlwaysPlayIdleAnimation)
        _animator->SetBool(IsWaving, waving);
}

void SideQuestGiver::BuildTweens()
{
    // Shrinks the target and then deactivates it. That final callback is why the show methods must
    // pause this tween before they activate the object again.
    const auto down = [this](Ref<Transform> target) {
        return Tween::Scale(target, 0, 0.2f)
            .SetEase(Ease::InSine)
            .OnComplete(this, [target] { target->SetObjectActive(false); })
            .Keep()
            .Paused();
    };
    // OutBack overshoots full size a little before settling at 1. The growing tweens do not
    // activate their targets, so the caller does that first.
    _popupUpTween =
        Tween::Scale(m_QuestInteractionUI, 1, m_QuestInteractionUIPopDuration).SetEase(Ease::OutBack).Keep().Paused();
    _popupDownTween = down(m_QuestInteractionUI);
    _signUpTween =
        Tween::Scale(m_SignParent, 1, m_QuestInteractionUIPopDuration).SetEase(Ease::OutBack).Keep().Paused();
    _signDownTween = down(m_SignParent);
}

void SideQuestGiver::ShowSign()
{
    // Left running, the shrink would fight over the scale and switch the sign off at its end, in
    // the middle of the growth. Setting the scale to 0 then restarts the growth from nothing, even
    // after a half-finished shrink.
    if (_signDownTween.IsPlaying())
        _signDownTween.Pause();
    m_SignParent->SetLocalScale(0);
    m_SignParent->SetObjectActive(true);
    _signUpTween.Restart();
}

void SideQuestGiver::HideSign()
{
    if (_signUpTween.IsPlaying())
        _signUpTween.Pause();
    _signDownTween.Restart();
}

void SideQuestGiver::ShowInteractionUI()
{
    if (_popupDownTween.IsPlaying())
        _popupDownTween.Pause();
    m_QuestInteractionUI->SetLocalScale(0);
    // Refilled at each showing, since otherwise the text follows just set-up and status events; a
    // count that went from 3 to 4 in between would still read 3.
    FillInteractionUI();
    m_QuestInteractionUI->SetObjectActive(true);
    _popupUpTween.Restart();
}

void SideQuestGiver::HideInteractionUI()
{
    if (_popupUpTween.IsPlaying())
        _popupUpTween.Pause();
    // The object stays active during the 0.2 s shrink and is switched off by the tween's own
    // callback.
    _popupDownTween.Restart();
}

} // namespace Pelanor::ObjectiveSystem
