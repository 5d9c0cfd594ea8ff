/*
 * Drives the escapes of four species, plus the animation that sinks and raises the model for two
 * of them. The tortoise and the diver step through flags and timers in Update: they notice the
 * crab, wait, call Sink and get OnSunk back from the animation's event. After a further delay they
 * move to a new point and call Rise, and OnRisen then lets the state exit. The turtle and the
 * penguin hook into ProcessFleeing instead, running for a set time before they hide or lie down.
 * Each Exit resets the state's own timers and flags.
 */
#include "game/enemies/states/flee/SpeciesEscapes.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/ParticleSystem.h"
#include "game/characters/helpers/NavmeshHelper.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/movement/EnemyFlyIdleMovement.h"
#include "game/enemies/movement/Planar.h"
#include "game/enemies/senses/EnemyTargetDetector.h"
#include "game/world/zones/EnemySpawnZone.h"

namespace Pelanor {

REGISTER(TortoiseAppearanceAnimation, m_Mesh, m_MeshToHide, m_SplashParticle, m_JumpDuration, m_DrownHeight,
         m_DrownDuration);

// The appearance.

void TortoiseAppearanceAnimation::OnCreate()
{
    if (!m_Mesh)
        return;
    // The rest pair is written just here and serves ResetImmediately. _yPosition and _rotation are
    // taken afresh at each Disappear and serve Appear.
    _restY = _yPosition = m_Mesh->LocalPosition().y;
    _restRotation = _rotation = m_Mesh->LocalRotation();
}

void TortoiseAppearanceAnimation::Disappear()
{
    _sequence.Kill();
    if (!m_Mesh) {
        if (m_MeshToHide)
            m_MeshToHide->SetActive(false);
        // Without a model the event is raised before Disappear returns, so a caller must have its
        // own flags set beforehand.
        return OnDisappearCompletedEvent.Raise();
    }
    m_Mesh->GetSceneObject()->SetActive(true);
    _yPosition = m_Mesh->LocalPosition().y;
    _rotation = m_Mesh->LocalRotation();
    const Quat tipped = GetTransform()->LocalRotation() * Math::AngleAxis(90, Math::Right);
    // With the default durations the model tips for 0.25 s, splashes, then sinks for 0.5 s, so the
    // completion event comes after about 0.75 s.
    _sequence = Sequence::Create(this)
                    .Append(Tween::LocalRotate(m_Mesh, tipped, m_JumpDuration * 0.5f).SetEase(Ease::OutSine))
                    .AppendCallback(this, [this] { Replay(m_SplashParticle); })
                    .Append(Tween::LocalMoveY(m_Mesh, m_DrownHeight, m_DrownDuration).SetEase(Ease::OutSine))
                    .AppendCallback(this, [this] {
                        if (m_MeshToHide)
                            m_MeshToHide->SetActive(false);
                        OnDisappearCompletedEvent.Raise();
                    });
}

void TortoiseAppearanceAnimation::Appear()
{
    _sequence.Kill();
    // The rotation snaps back before the hidden part is shown, so the model rises upright and only
    // its height is animated.
    if (m_Mesh)
        m_Mesh->SetLocalRotation(_rotation);
    if (m_MeshToHide)
        m_MeshToHide->SetActive(true);
    if (!m_Mesh)
        return OnAppearCompletedEvent.Raise();
    _sequence = Sequence::Create(this)
                    .Append(Tween::LocalMoveY(m_Mesh, _yPosition, m_DrownDuration).SetEase(Ease::OutSine))
                    .AppendCallback(this, [this] { OnAppearCompletedEvent.Raise(); });
}

void TortoiseAppearanceAnimation::ResetImmediately()
{
    // A sequence left running would go on moving the model after the reset. Neither completion
    // event is raised from here.
    _sequence.Kill();
    if (m_MeshToHide)
        m_MeshToHide->SetActive(true);
    if (!m_Mesh)
        return;
    const Vec3 at = m_Mesh->LocalPosition();
    m_Mesh->SetLocalPosition({at.x, _restY, at.z});
    m_Mesh->SetLocalRotation(_restRotation);
}

void TortoiseAppearanceAnimation::Replay(Ref<ParticleSystem> effect)
{
    if (effect)
        effect->Restart();
}

} // namespace Pelanor

namespace Pelanor::Characters::Enemy::FSM::States {

REGISTER(SubmergingFleeState);
REGISTER(TortoiseFleeState, m_SwimUnderDelay, m_SwimUpDelay);
REGISTER(DivingFleeState, m_FleeStartDelay, m_FleeDurationBeforeDive, m_SurfaceDelay, m_FlyHeight, m_FlySpeedMultiplier,
         m_FleeTurnSpeed, m_MaxFleeTurnDuration);
REGISTER(TurtleShellFleeState, m_FleeTime, m_HideTime);
REGISTER(PenguinBellyFleeState, m_FleeTimeBeforeBelly, m_BellyStayCooldown, m_BellyHitDelay, m_SlideDistance, m_YOffset,
         m_RotateAnimationDuration, m_BellyHitRotateAnimationDuration, m_BellyRotateEase, m_SlideDuration, m_SlideEase);

namespace {

// Compared with squared lengths: a flat vector shorter than about 0.03 units counts as having no
// direction.
constexpr float TinySquared = 0.001f;
/// A creature that still sees its crab this near goes under, even unhurt.
constexpr float StillTooClose = 15;

} // namespace

// What the two divers share.

void SubmergingFleeState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    _appearanceAnimation = Enemy().GetComponent<TortoiseAppearanceAnimation>();
    // Without the component, Sink and Rise call OnSunk and OnRisen themselves, so the states still
    // get through their phases.
    if (!_appearanceAnimation)
        return;
    // Subscribed for the state's whole life and ignored while it is not running: the same as the diver subscribing on
    // entry and dropping it on exit, with one road for both.
    _appearanceAnimation->OnDisappearCompletedEvent.Subscribe(this, [this] {
        if (IsActive)
            OnSunk();
    });
    _appearanceAnimation->OnAppearCompletedEvent.Subscribe(this, [this] {
        if (IsActive)
            OnRisen();
    });
}

bool SubmergingFleeState::ShouldGoUnder() const
{
    if (Enemy().IsDead)
        return false;
    // A missing remembered target counts as a reason to go. An unhurt creature that detects
    // nothing goes under with the remembered crab at 15 units, but not at 16.
    return Enemy().m_Health->Health < Enemy().m_Health->MaxHealth || HasDetectedEnemy() || !_lastDetectedTarget ||
           Math::Distance(_lastDetectedTarget->GetTransform()->Position(), Position()) <= StillTooClose;
}

// Kept because the detector may lose its target during the delay, while ShouldGoUnder and the
// diver's Threat still need a position to measure from.
void SubmergingFleeState::RememberThreat() { _lastDetectedTarget = Detector().CurrentTarget; }

Vec3 SubmergingFleeState::ResurfacePoint() const
{
    const Vec3 point = Context->PreyZone ? Context->PreyZone->GetRandomPos() : Enemy().InitialPosition;
    // Only x and z come from the chosen point. The animation sinks the model and not the body, so
    // the body's own height still holds.
    return {point.x, Position().y, point.z};
}

void SubmergingFleeState::Sink()
{
    if (_appearanceAnimation)
        _appearanceAnimation->Disappear();
    else
        OnSunk();
}

void SubmergingFleeState::Rise()
{
    if (_appearanceAnimation)
        _appearanceAnimation->Appear();
    else
        OnRisen();
}

// The tortoise.

void TortoiseFleeState::Clear()
{
    _hasCompletedSwamUnder = _startedToSwimUnder = _hasConsideredSwimUnder = false;
    _isUnderwater = _hasSwimUp = _consideredSwimUp = false;
    _swimUnderTimer = _swimUpTimer = 0;
    _lastDetectedTarget = nullptr;
}

void TortoiseFleeState::Enter()
{
    Base::Enter();
    Clear();
}

void TortoiseFleeState::Update()
{
    // The phases are tested latest first, and the early returns keep Base::Update from running
    // while the tortoise is sinking or under water.
    if (_isUnderwater) {
        _swimUpTimer += Time::Delta();
        // _isUnderwater stays true until OnRisen, so this branch is still entered on every frame
        // of the rise. The exchange lets the surfacing steps run once.
        if (_swimUpTimer >= m_SwimUpDelay && !std::exchange(_consideredSwimUp, true)) {
            Enemy().m_Health->SetHealthToMaximum();
            Enemy().SetCanBeAttacked(true);
            Enemy().SetStunAsDisabledTemporarily(false);
            Body().SetPosition(ResurfacePoint());
            Rise();
        }
        return;
    }
    if (_startedToSwimUnder)
        return;
    if (HasDetectedEnemy() && !_hasConsideredSwimUnder) {
        _hasConsideredSwimUnder = true;
        RememberThreat();
        _swimUnderTimer = 0;
    }
    // Base::Update below still runs during this delay, so the tortoise keeps fleeing while the
    // timer counts.
    if (_hasConsideredSwimUnder) {
        _swimUnderTimer += Time::Delta();
        if (_swimUnderTimer >= m_SwimUnderDelay) {
            if (ShouldGoUnder()) {
                Enemy().SetStunAsDisabledTemporarily(true);
                // Must be set before Sink, which can call OnSunk before it returns. It also stays
                // set after the rise, which holds Update idle until the state exits.
                _startedToSwimUnder = true;
                Enemy().SetCanBeAttacked(false);
                Enemy().SuspendAgent();
                Detector().ShortenSphereColliderToAvoidDetection();
                Mover().StopMovement();
                return Sink();
            }
            // Reached when the tortoise is dead, or is unhurt, detects nothing and has left the
            // remembered crab more than 15 units behind. A new detection starts the delay over.
            _hasConsideredSwimUnder = false;
            _swimUnderTimer = 0;
        }
    }
    Base::Update();
}

void TortoiseFleeState::OnSunk()
{
    Enemy().m_Health->SetHealthToMaximum();
    // The wait under water starts once the model is down, so the time spent sinking does not count
    // towards m_SwimUpDelay.
    _swimUpTimer = 0;
    _isUnderwater = _hasCompletedSwamUnder = true;
}

void TortoiseFleeState::OnRisen()
{
    Enemy().RestoreAgent();
    _isUnderwater = false;
    _hasSwimUp = true;
}

bool TortoiseFleeState::ShouldExitNow()
{
    if (_hasSwimUp)
        return true;
    // _hasConsideredSwimUnder stays true once the dive has begun, so it also bars the exit while
    // the model is still sinking and _isUnderwater is not yet set.
    return !_isUnderwater && !_hasConsideredSwimUnder && Base::ShouldExitNow();
}

void TortoiseFleeState::Exit()
{
    Base::Exit();
    // This also runs after a normal rise, since _startedToSwimUnder is still set. Clear has to
    // come last because this test reads the flags.
    if (_isUnderwater || _startedToSwimUnder) {
        Enemy().SetCanBeAttacked(true);
        Enemy().RestoreAgent();
        // Left mid-dive, the model would otherwise stay hidden under the ground.
        if (_appearanceAnimation)
            _appearanceAnimation->ResetImmediately();
    }
    Clear();
}

// The diver.

void DivingFleeState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    _flyMovement = Enemy().GetComponent<EnemyFlyIdleMovement>();
}

void DivingFleeState::Clear()
{
    _hasCompletedDiveUnder = _startedDiveUnder = _hasConsideredDiveUnder = _isFlyingBeforeDive = false;
    _isUnderwater = _hasSurfaced = _consideredSurface = false;
    _fleeStartTimer = _fleeBeforeDiveTimer = _surfaceTimer = 0;
    _lastDetectedTarget = nullptr;
}

void DivingFleeState::Enter()
{
    // No first search: it freezes before it goes, and a wander begun in idle ends here.
    Clear();
    Mover().StopMovement();
    if (m_CanFlee)
        Mover().SetSpeed(Data().m_AlertedSpeed);
}

void DivingFleeState::Update()
{
    // Base::Update is not called anywhere in this method. With the defaults the diver freezes for
    // 2 s after detection, flies for 2 s, dives, and starts to surface 7 s after it has sunk.
    if (_isUnderwater) {
        _surfaceTimer += Time::Delta();
        if (_surfaceTimer >= m_SurfaceDelay && !std::exchange(_consideredSurface, true)) {
            Enemy().m_Health->SetHealthToMaximum();
            Body().SetPosition(ResurfacePoint());
            Rise();
        }
        return;
    }
    if (_startedDiveUnder)
        return;
    if (_isFlyingBeforeDive) {
        _fleeBeforeDiveTimer += Time::Delta();
        // Time decides the dive, not arrival: a flight still under way when the timer runs out is
        // cut off by it.
        if (_fleeBeforeDiveTimer >= m_FleeDurationBeforeDive)
            Dive();
        return;
    }
    if (HasDetectedEnemy() && !_hasConsideredDiveUnder) {
        _hasConsideredDiveUnder = true;
        RememberThreat();
        _fleeStartTimer = 0;
    }
    if (!_hasConsideredDiveUnder)
        return;
    _fleeStartTimer += Time::Delta();
    if (_fleeStartTimer < m_FleeStartDelay)
        return;
    if (ShouldGoUnder()) {
        _fleeBeforeDiveTimer = 0;
        _isFlyingBeforeDive = true;
        Fly();
    } else {
        _hasConsideredDiveUnder = false;
        _fleeStartTimer = 0;
    }
}

void DivingFleeState::Fly()
{
    _destination = DivingEscapePosition();
    // With no flight component or no worthwhile point the diver stays where it is. The timer in
    // Update still brings on the dive.
    if (!_flyMovement || !_destination)
        return;
    Mover().StopMovement();
    _flyMovement->SetSpeed(Data().m_AlertedSpeed * std::max(m_FlySpeedMultiplier, 0.01f));
    const Vec3 way = *_destination - Position();
    // The angle with a zero-length vector is undefined, so it is taken as no turn at all.
    const float angle =
        Math::Length(Body().Forward()) * Math::Length(way) < 1e-15f ? 0 : Math::Angle(Body().Forward(), way);
    // Degrees over degrees per second, with a floor against division by zero. At the default 720 a
    // quarter turn takes 0.125 s and a half turn 0.25 s, which is also the cap.
    _flyMovement->SetTurnDuration(std::min(angle / std::max(m_FleeTurnSpeed, 0.01f), m_MaxFleeTurnDuration));
    _flyMovement->FlyToPosition(*_destination, m_FlyHeight, {this, [this] { OnArrived(); }}, false);
}

void DivingFleeState::OnArrived()
{
    // An arrival reported after the dive has begun, or after Exit has cleared the flags, must not
    // start another flight. Before that, landing early simply starts the next leg.
    if (!_isFlyingBeforeDive || _startedDiveUnder)
        return;
    if (_fleeBeforeDiveTimer >= m_FleeDurationBeforeDive)
        Dive();
    else
        Fly();
}

std::optional<Vec3> DivingFleeState::Threat() const
{
    // A target sensed now is preferred to the remembered one, whose position is read live. Empty
    // means there is nothing to flee from.
    if (HasTarget())
        return TargetPosition();
    if (_lastDetectedTarget)
        return _lastDetectedTarget->GetTransform()->Position();
    return {};
}

bool DivingFleeState::IsWorthFlyingTo(Vec3 point) const
{
    const std::optional<Vec3> threat = Threat();
    // The point must be at least 0.25 farther from the threat than the diver is now. At a distance
    // of 4, a point at 4.2 is refused and one at 4.25 accepted. With no threat any point will do.
    return !threat || Planar::Distance(point, *threat) >= Planar::Distance(Position(), *threat) + 0.25f;
}

std::optional<Vec3> DivingFleeState::DivingEscapePosition()
{
    if (const std::optional<Vec3> point = GetEscapePosition(true); point && IsWorthFlyingTo(*point))
        return point;
    // The fallback passes the same test, so a cornered diver gets no point rather than one that
    // brings it closer.
    const std::optional<Vec3> best = FarthestZonePoint(Threat().value_or(Position()), 3);
    if (best && IsWorthFlyingTo(*best))
        return best;
    return {};
}

void DivingFleeState::Dive()
{
    Enemy().SetStunAsDisabledTemporarily(true);
    // Both flags change before Sink, which may call OnSunk at once, and they make OnArrived ignore
    // a flight that ends from now on.
    _startedDiveUnder = true;
    _isFlyingBeforeDive = false;
    Withdraw();
    Mover().StopMovement();
    Enemy().SuspendAgent();
    Detector().ShortenSphereColliderToAvoidDetection();
    if (_flyMovement)
        _flyMovement->SetShadowVisibility(false);
    Sink();
}

void DivingFleeState::OnSunk()
{
    Enemy().m_Health->SetHealthToMaximum();
    _surfaceTimer = 0;
    _isUnderwater = _hasCompletedDiveUnder = true;
}

void DivingFleeState::OnRisen()
{
    Enemy().RestoreAgent();
    Reappear();
    if (_flyMovement)
        _flyMovement->SetShadowVisibility(true);
    Enemy().UpdateInitialPositionAndRotation();
    _isUnderwater = false;
    _hasSurfaced = true;
}

bool DivingFleeState::ShouldExitNow()
{
    if (_hasSurfaced)
        return true;
    // Each phase has its own flag here. _startedDiveUnder covers the gap between the start of the
    // dive and OnSunk.
    return !_isUnderwater && !_hasConsideredDiveUnder && !_isFlyingBeforeDive && !_startedDiveUnder &&
           Base::ShouldExitNow();
}

void DivingFleeState::Exit()
{
    Base::Exit();
    if (_isFlyingBeforeDive && _flyMovement)
        _flyMovement->StopFlyIdleMove(!_flyMovement->IsMovingUp());
    // After a finished rise this repeats what OnRisen did. That is harmless for the colliders, as
    // their list is already empty.
    if (_isUnderwater || _startedDiveUnder) {
        Enemy().SetCanBeAttacked(true);
        Enemy().SetHealthBarVisibilitySuppressed(false);
        Enemy().SetStunAsDisabledTemporarily(false);
        RestoreColliders();
        Enemy().RestoreAgent();
        // Left mid-dive, the model would otherwise stay hidden under the ground.
        if (_appearanceAnimation)
            _appearanceAnimation->ResetImmediately();
    }
    if (_flyMovement)
        _flyMovement->SetShadowVisibility(true);
    Clear();
}

// The turtle.

void TurtleShellFleeState::Enter()
{
    Base::Enter();
    _isInShell = false;
    _immuneTimer = _cooldownTimer = 0;
    Enemy().SetCanBeAttacked(true);
    Enemy().SetHealthBarVisibilitySuppressed(false);
}

void TurtleShellFleeState::ProcessFleeing()
{
    if (_isInShell)
        return ShellStep();
    Base::ProcessFleeing();
    // Counts running time whether or not the crab is detected, and starts again from zero after
    // each stay in the shell.
    _immuneTimer += Time::Delta();
    if (_immuneTimer >= m_FleeTime)
        Withdraw();
}

// Separate from HidingFleeState's method of the same name, which this class does not inherit: it
// leaves the colliders and the crab's target lists alone.
void TurtleShellFleeState::Withdraw()
{
    Enemy().SetStunAsDisabledTemporarily(true);
    Enemy().m_Animator->SetTrigger("EnterShell");
    _cooldownTimer = m_HideTime;
    _isInShell = true;
    Enemy().SetHealthBarVisibilitySuppressed(true);
    Mover().StopMovement();
    Enemy().SetCanBeAttacked(false);
    Mover().SetSpeed(0);
}

void TurtleShellFleeState::ShellStep()
{
    // Each frame with the crab detected refills the wait, so only undisturbed time counts. With
    // the default of 3 s, a crab noticed after 2.9 s starts it over.
    _cooldownTimer = HasDetectedEnemy() ? m_HideTime : std::max(0.0f, _cooldownTimer - Time::Delta());
    Mover().StopMovement();
    Enemy().SetCanBeAttacked(false);
    // The detection test matters when m_HideTime is 0, where the timer alone would let the turtle
    // out in front of the crab.
    if (HasDetectedEnemy() || _cooldownTimer > 0)
        return;
    Enemy().SetStunAsDisabledTemporarily(false);
    Enemy().m_Animator->SetTrigger("ExitShell");
    Enemy().m_Health->SetHealthToMaximum();
    _isInShell = false;
    Enemy().SetHealthBarVisibilitySuppressed(false);
    Mover().SetSpeed(Data().m_AlertedSpeed);
    Enemy().SetCanBeAttacked(true);
    _immuneTimer = 0;
}

void TurtleShellFleeState::Exit()
{
    Base::Exit();
    // Otherwise a turtle cut short in its shell would walk on still tucked in.
    if (_isInShell)
        Enemy().m_Animator->SetTrigger("ExitShell");
    _isInShell = false;
    _immuneTimer = _cooldownTimer = 0;
    Enemy().SetCanBeAttacked(true);
    Enemy().SetHealthBarVisibilitySuppressed(false);
}

// The penguin.

void PenguinBellyFleeState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    // Subscribed once for the life of the state, so the handler itself checks IsActive.
    Enemy().m_Health->DamageEvent.Subscribe(this, &PenguinBellyFleeState::OnDamageReceived);
    if (Enemy().m_Mesh) {
        _meshTransform = Enemy().m_Mesh->GetTransform();
        // The reference for every later tilt and for standing up, so it has to be read while the
        // model is still upright.
        _uprightMeshLocalEulerAngles = _meshTransform->LocalEuler();
    }
    if (Enemy().m_Agent)
        _initialAgentBaseOffset = Enemy().m_Agent->BaseOffset;
}

void PenguinBellyFleeState::Clear()
{
    // _isYOffsetApplied is left alone on purpose of SetBellyHeight, which needs it to know whether
    // a raise is still to be undone.
    _bellyTimer = _bellyCooldownTimer = _bellyHitDelayTimer = 0;
    _isInBelly = _isSliding = _isRecoveringFromBelly = false;
}

void PenguinBellyFleeState::Enter()
{
    Base::Enter();
    Clear();
}

void PenguinBellyFleeState::ProcessFleeing()
{
    if (_isInBelly)
        return BellyStep();
    // While the model is turning upright the penguin neither runs nor counts towards its next
    // drop.
    if (_isRecoveringFromBelly)
        return;
    Base::ProcessFleeing();
    _bellyTimer += Time::Delta();
    if (_bellyTimer >= m_FleeTimeBeforeBelly)
        Drop();
}

void PenguinBellyFleeState::Drop()
{
    Enemy().SetStunAsDisabledTemporarily(true);
    // Read before StopMovement, because the yaw comes from the agent's velocity and stopping may
    // change that.
    const float yaw = BellyYaw();
    _bellyTimer = 0;
    _bellyCooldownTimer = m_BellyStayCooldown;
    _bellyHitDelayTimer = m_BellyHitDelay;
    _isInBelly = true;
    Mover().StopMovement();
    SetMoveAnimation(0);
    SetBellyHeight(true);
    Mover().SetSpeed(0);
    Enemy().m_Animator->SetTrigger("OnBelly");
    Tilt(yaw, m_RotateAnimationDuration);
}

void PenguinBellyFleeState::BellyStep()
{
    _bellyHitDelayTimer = std::max(0.0f, _bellyHitDelayTimer - Time::Delta());
    _bellyCooldownTimer =
        HasDetectedEnemy() ? m_BellyStayCooldown : std::max(0.0f, _bellyCooldownTimer - Time::Delta());
    // Both timers go on during a slide, but standing up waits for its end, and SnapToMesh must not
    // pull against the slide tween.
    if (_isSliding)
        return;
    Mover().StopMovement();
    SetMoveAnimation(0);
    SnapToMesh();
    if (_bellyCooldownTimer <= 0)
        StandUp();
}

void PenguinBellyFleeState::StandUp()
{
    Enemy().SetStunAsDisabledTemporarily(false);
    // Cleared before RestoreAgent, and _isRecoveringFromBelly is set only after it, because either
    // flag would make RestoreAgent put the belly offset back.
    _isInBelly = false;
    SetBellyHeight(false);
    Mover().SetSpeed(Data().m_AlertedSpeed);
    RestoreAgent();
    _bellyTimer = _bellyCooldownTimer = _bellyHitDelayTimer = 0;
    Enemy().m_Animator->SetTrigger("StandAgain");
    if (!_meshTransform)
        return;
    _isRecoveringFromBelly = true;
    _meshRotationTween.Kill();
    _meshRotationTween = Tween::LocalRotate(_meshTransform, _uprightMeshLocalEulerAngles, m_RotateAnimationDuration)
                             .SetEase(m_BellyRotateEase)
                             .OnComplete(this, [this] {
                                 _isRecoveringFromBelly = false;
                                 if (HasDetectedEnemy())
                                     FindAndMoveToEscapePosition();
                             });
}

void PenguinBellyFleeState::OnDamageReceived(int amount, HealthComponent::DamageType)
{
    // Hits are ignored just after the drop, until m_BellyHitDelay has passed, and during a slide,
    // so slides do not stack.
    if (!IsActive || !_isInBelly || amount <= 0 || _isSliding || _bellyHitDelayTimer > 0)
        return;
    const Vec3 direction = SlideDirection();
    const Vec3 destination = SlideDestination(direction);
    Tilt(YawOf(direction, _uprightMeshLocalEulerAngles.y), m_BellyHitRotateAnimationDuration);
    _slideTween.Kill();
    // The tween moves the body itself, so the agent is switched off until the slide completes and
    // RestoreAgent brings it back.
    if (const Ref<NavAgent> agent = Enemy().m_Agent; agent && agent->IsEnabled()) {
        agent->IsStopped = true;
        agent->SetEnabled(false);
    }
    _isSliding = true;
    SetMoveAnimation(0);
    _slideTween = Tween::Move(&Body(), destination, m_SlideDuration).SetEase(m_SlideEase).OnComplete(this, [this] {
        _slideTween = {};
        _isSliding = false;
        RestoreAgent();
        SnapToMesh();
    });
}

Vec3 PenguinBellyFleeState::SlideDirection() const
{
    if (const Ref<Entity> attacker = Enemy().LastReceivedDamageFromEntity) {
        const Vec3 away = Math::Flat(Position() - attacker->GetTransform()->Position());
        // An attacker straight above or below leaves no flat direction. The penguin then slides
        // backwards from its facing, or along Math::Back if that is vertical too.
        if (Math::Dot(away, away) > TinySquared)
            return Math::Normalize(away);
    }
    const Vec3 back = -Math::Flat(Body().Forward());
    return Math::Dot(back, back) > TinySquared ? Math::Normalize(back) : Math::Back;
}

Vec3 PenguinBellyFleeState::SlideDestination(Vec3 direction) const
{
    const NavAreaMask areas = Enemy().Areas();
    Vec3 reached;
    const bool free = NavmeshHelper::CanReachFarthestReachablePoint(
        Position(), Position() + direction * m_SlideDistance, areas, reached, 1);
    // Stops short of an obstacle: blocked after 2.5 of 4 units, the slide ends at 2.4 before it is
    // sampled onto the mesh.
    if (!free)
        reached -= direction * 0.1f;
    if (const std::optional<Vec3> onMesh = Navigation::Sample(reached, 1, areas))
        reached = *onMesh;
    // The sampled point lies on the navmesh, while the body rides BaseOffset above it, as in
    // SnapToMesh.
    reached.y += Enemy().m_Agent ? Enemy().m_Agent->BaseOffset : 0;
    return reached;
}

float PenguinBellyFleeState::YawOf(Vec3 worldDirection, std::optional<float> fallback) const
{
    Vec3 local = worldDirection;
    // The yaw is applied as a local angle, so the direction is first brought into the space of the
    // model's parent.
    if (_meshTransform && _meshTransform->Parent())
        local = _meshTransform->Parent()->InverseTransformDirection(worldDirection);
    if (local.x * local.x + local.z * local.z <= TinySquared)
        return fallback.value_or(_meshTransform ? _meshTransform->LocalEuler().y : _uprightMeshLocalEulerAngles.y);
    // Local forward gives 0 and local right gives 90 degrees, added to the upright yaw: with an
    // upright yaw of 10, right becomes 100.
    return std::atan2(local.x, local.z) * Math::Rad2Deg + _uprightMeshLocalEulerAngles.y;
}

float PenguinBellyFleeState::BellyYaw() const
{
    if (!_meshTransform)
        return _uprightMeshLocalEulerAngles.y;
    Vec3 motion{};
    if (const Ref<NavAgent> agent = Enemy().m_Agent) {
        motion = Math::Flat(agent->Velocity);
        // Falls back from actual to desired velocity and then to the body's facing, so a penguin
        // that is barely moving still gets a direction.
        if (Math::Dot(motion, motion) <= TinySquared)
            motion = Math::Flat(agent->DesiredVelocity());
    }
    if (Math::Dot(motion, motion) <= TinySquared)
        motion = Math::Flat(Body().Forward());
    return YawOf(motion);
}

void PenguinBellyFleeState::Tilt(float yaw, float seconds)
{
    // Cleared here because the tween killed below may be the one whose completion was to clear it.
    _isRecoveringFromBelly = false;
    if (!_meshTransform)
        return;
    _meshRotationTween.Kill();
    _meshRotationTween = Tween::LocalRotate(_meshTransform, Vec3{90, yaw, _uprightMeshLocalEulerAngles.z}, seconds)
                             .SetEase(m_BellyRotateEase);
}

void PenguinBellyFleeState::SetBellyHeight(bool applied)
{
    // Makes repeated calls harmless. Without it, Exit after StandUp would lower an agentless body
    // a second time.
    if (applied == _isYOffsetApplied || Math::Approximately(m_YOffset, 0))
        return;
    _isYOffsetApplied = applied;
    if (const Ref<NavAgent> agent = Enemy().m_Agent) {
        agent->BaseOffset = _initialAgentBaseOffset + (applied ? m_YOffset : 0);
        SnapToMesh();
    } else {
        Body().Translate(Math::Up * (applied ? m_YOffset : -m_YOffset));
    }
}

void PenguinBellyFleeState::RestoreAgent()
{
    const Ref<NavAgent> agent = Enemy().m_Agent;
    if (!agent || agent->IsEnabled())
        return;
    Enemy().RestoreAgent();
    // After a slide the penguin still lies on its belly, so the raised offset is set again once
    // the agent is back.
    if (_isInBelly || _isRecoveringFromBelly)
        agent->BaseOffset = _initialAgentBaseOffset + m_YOffset;
}

void PenguinBellyFleeState::SnapToMesh()
{
    const Ref<NavAgent> agent = Enemy().m_Agent;
    if (!agent)
        return;
    // With the mesh at height 2 and an offset of 0.5 the body is put at 2.5. If no mesh point is
    // found, it stays where it is.
    if (const std::optional<Vec3> onMesh = Navigation::Sample(Position(), 1, agent->Areas))
        Body().SetPosition(*onMesh + Math::Up * agent->BaseOffset);
}

void PenguinBellyFleeState::Exit()
{
    Base::Exit();
    _slideTween.Kill();
    _meshRotationTween.Kill();
    // Comes before RestoreAgent, which would otherwise see _isInBelly and raise the agent again.
    // The tweens are killed first so that they cannot move the body or the model after this reset.
    Clear();
    SetBellyHeight(false);
    RestoreAgent();
    Enemy().SetStunAsDisabledTemporarily(false);
    if (_meshTransform)
        _meshTransform->SetLocalEuler(_uprightMeshLocalEulerAngles);
}

} // namespace Pelanor::Characters::Enemy::FSM::States
