#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class CanvasGroup;
class ParticleSystem;
class RectTransform;
} // namespace Engine

namespace Pelanor {

/// A popup that closes by shrinking into the HUD button that opened it, which then pops.
namespace FlyIntoButton {

/// Aimed at where the button is now; without a button the popup shrinks where it stands.
Sequence Hide(Owner owner, Ref<RectTransform> popup, Ref<RectTransform> close, OptionalRef<CanvasGroup> backdrop,
              OptionalRef<RectTransform> button);
/// The button squeezes, bursts its particle and springs back; the particle goes off a second later.
Sequence PopButton(Owner owner, Ref<RectTransform> button, OptionalRef<ParticleSystem> particle);

} // namespace FlyIntoButton

} // namespace Pelanor
