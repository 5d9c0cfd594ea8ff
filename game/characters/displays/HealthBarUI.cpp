/*
 * Eases the bar toward the player's current health on each visible update and rewrites the numbers
 * only when they change.
 */
#include "game/characters/displays/HealthBarUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/characters/health/HealthComponent.h"

#include <algorithm>

namespace Pelanor {

REGISTER(HealthBarUI, m_PlayerHealthComponent, m_HealthFillRect, m_HealthText);

void HealthBarUI::Update()
{
    if (!IsVisible())
        return;

    const HealthComponent& health = *m_PlayerHealthComponent;
    // The clamp keeps a long frame from overshooting: 0.016 seconds closes 16% of the gap, 0.1 or
    // more closes it all.
    m_HealthFillRect->SetFillAmount(Math::Lerp(m_HealthFillRect->FillAmount(), health.HealthPercentage(),
                                               std::clamp(Time::Delta() * 10, 0.0f, 1.0f)));
    if (_currentHealth == health.Health && _maxHealth == health.MaxHealth)
        return;
    _currentHealth = health.Health;
    _maxHealth = health.MaxHealth;
    m_HealthText->SetText(fmt::format("{}/{}", _currentHealth, _maxHealth));
}

} // namespace Pelanor
