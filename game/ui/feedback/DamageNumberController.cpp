/*
 * Spawns the short texts that float up from fighters: damage figures and words such as dodge or
 * stun. Every one goes through Spawn, which applies the current font and material; SpawnWord
 * builds on it for texts that are one translated word. The Show methods then fill in the left or
 * right text or the colour and call UpdateText. The font and material are shared state, chosen in
 * OnSelectedLocaleChanged, which listens for locale changes while the component is enabled.
 */
#include "game/ui/feedback/DamageNumberController.h"

#include "engine/content/Register.h"
#include "engine/render/Material.h"
#include "engine/text/FloatingText.h"
#include "engine/text/Font.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"

namespace Pelanor {

REGISTER(DamageNumberController, m_DamageNumberPlayerPrefab, m_DamageNumberEnemyPrefab,
         m_DamageNumberEnemyCriticalPrefab, m_DamageImmunityEnemyPrefab, m_DamageDodgePlayerPrefab, m_SlowedEnemyPrefab,
         m_PlayerLevelUpPrefab, m_EnemyStunnedPrefab, m_PlayerDefaultDamageNumberColor, m_DamageNumberFont,
         m_FallbackDamageNumberFont, m_DamageNumberMaterial, m_FallbackDamageNumberMaterial, m_DodgeText, m_SlowedText,
         m_StunnedText, m_StunResistedText, m_LevelUpText, m_DamageImmunityText);

void DamageNumberController::OnEnable()
{
    Localization::OnLocaleChanged().Subscribe(this, &DamageNumberController::OnSelectedLocaleChanged);
}

void DamageNumberController::OnDisable() { Localization::OnLocaleChanged().UnsubscribeAll(this); }

void DamageNumberController::OnSelectedLocaleChanged()
{
    // Matches by prefix, so "en", "en-US" and "en-GB" all count as English. Any other locale gets
    // the fallback font and material, which switch as a pair.
    const bool isEnglish = Localization::Selected().Code.starts_with("en");
    _currentDamageNumberFont = isEnglish ? m_DamageNumberFont : m_FallbackDamageNumberFont;
    _currentDamageNumberMaterial = isEnglish ? m_DamageNumberMaterial : m_FallbackDamageNumberMaterial;
}

std::string DamageNumberController::GetLocalizedText(const LocalizedString& text, std::string_view fallback,
                                                     const std::vector<FormatArg>& arguments)
{
    return text.GetOr(fallback, arguments);
}

void DamageNumberController::SetCurrentFontAndMaterial(FloatingText& text) const
{
    text.Label()->SetFont(_currentDamageNumberFont);
    text.Label()->SetMaterial(_currentDamageNumberMaterial);
}

Ref<FloatingText> DamageNumberController::Spawn(const Prefab<FloatingText>& prefab, Vec3 position, float number) const
{
    // Callers that show a word leave the number out and get its default.
    const Ref<FloatingText> text = prefab->Spawn(position, number);
    SetCurrentFontAndMaterial(*text);
    return text;
}

Ref<FloatingText> DamageNumberController::SpawnWord(const Prefab<FloatingText>& prefab, Vec3 position,
                                                    const LocalizedString& word) const
{
    const Ref<FloatingText> text = Spawn(prefab, position);
    // The text already on the prefab serves as the fallback; it is read before the assignment
    // replaces it.
    text->RightText = GetLocalizedText(word, text->RightText);
    text->UpdateText();
    return text;
}

void DamageNumberController::ShowPlayerDamageNumber(float number, Ref<Transform> at)
{
    ShowPlayerDamageNumber(number, at, m_PlayerDefaultDamageNumberColor);
}

void DamageNumberController::ShowPlayerDamageNumber(float number, Ref<Transform> at, Color color)
{
    const Ref<FloatingText> text = Spawn(m_DamageNumberPlayerPrefab, at->Position(), number);
    // Set on the spawned label, so one hit can have its own colour without changing the prefab.
    text->Label()->SetColor(color);
    text->UpdateText();
}

void DamageNumberController::ShowEnemyDamageNumberWithText(float number, Ref<Transform> at, std::string text)
{
    const Ref<FloatingText> floating = Spawn(m_DamageNumberEnemyPrefab, at->Position(), number);
    floating->LeftText = std::move(text);
    floating->UpdateText();
}

void DamageNumberController::ShowEnemyCriticalDamageNumber(float number, Ref<Transform> at)
{
    // The "-" goes into the left text, so a critical hit reads as a loss. Callers wanting another
    // prefix use the WithText variant.
    ShowEnemyCriticalDamageNumberWithText(number, at, "-");
}

void DamageNumberController::ShowEnemyCriticalDamageNumberWithText(float number, Ref<Transform> at, std::string text)
{
    const Ref<FloatingText> floating = Spawn(m_DamageNumberEnemyCriticalPrefab, at->Position(), number);
    floating->LeftText = std::move(text);
    floating->UpdateText();
}

void DamageNumberController::ShowEnemyDamageImmunityMessage(Ref<Transform> at, const std::string& damageTypeLabel)
{
    // This prefab may be left unset, in which case no message appears.
    if (!m_DamageImmunityEnemyPrefab)
        return;
    const Ref<FloatingText> text = Spawn(m_DamageImmunityEnemyPrefab, at->Position());
    // The label is passed twice: as an argument for the translation, and within the fallback,
    // where "Fire" gives "Immune to Fire".
    text->LeftText = GetLocalizedText(m_DamageImmunityText, "Immune to " + damageTypeLabel, {damageTypeLabel});
    text->UpdateText();
}

void DamageNumberController::ShowDodge(Ref<Transform> at)
{
    SpawnWord(m_DamageDodgePlayerPrefab, at->Position(), m_DodgeText);
}

void DamageNumberController::ShowStunned(Ref<Transform> at, Vec3 offset)
{
    SpawnWord(m_EnemyStunnedPrefab, at->Position() + offset, m_StunnedText);
}

void DamageNumberController::ShowStunResisted(Ref<Transform> at, Vec3 offset)
{
    // Borrows the stunned prefab, so SpawnWord will not do: its fallback would be the prefab's own
    // word, the same one ShowStunned falls back to. The fallback is spelled out here instead.
    const Ref<FloatingText> text = Spawn(m_EnemyStunnedPrefab, at->Position() + offset);
    text->RightText = GetLocalizedText(m_StunResistedText, "STUN RESISTED");
    text->UpdateText();
}

void DamageNumberController::ShowSlowed(Ref<Transform> at)
{
    SpawnWord(m_SlowedEnemyPrefab, at->Position(), m_SlowedText);
}

void DamageNumberController::ShowPlayerLevelUp(Vec3 position)
{
    // Channels run from 0 to 1: the yellow's green is 235/255 and its blue 4/255.
    constexpr Color Red{1, 0, 0, 1}, Yellow{1, 0.92156863f, 0.015686275f, 1};
    // The gradient goes on last, after SpawnWord has set the word and updated the text.
    SpawnWord(m_PlayerLevelUpPrefab, position, m_LevelUpText)->Label()->SetGradient(Red, Yellow);
}

} // namespace Pelanor
