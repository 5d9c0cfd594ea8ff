/*
 * Gives the rest of the game one place, reached through a static reference, to ask for combat
 * numbers and words. Number calls take a value and the transform to show it at, and word calls
 * rely on localized strings kept here. The font and material are state of the component rather
 * than arguments, so a caller never chooses them.
 */
#pragma once

#include "engine/text/LocalizedString.h"
#include "game/Prelude.h"

namespace Engine {
class FloatingText;
class Font;
class Material;
} // namespace Engine

namespace Pelanor {

/// Spawns the floating numbers and words of combat.
class DamageNumberController : public Component {
    ENGINE_TYPE(DamageNumberController, Component)

public:
    // Null until OnCreate has run; a second instance would take the place of the first.
    static inline Ref<DamageNumberController> Instance;

    void ShowPlayerDamageNumber(float number, Ref<Transform> at);
    void ShowPlayerDamageNumber(float number, Ref<Transform> at, Color color);
    // Passes "-" as the text, so a change to the text form reaches this one too.
    void ShowEnemyDamageNumber(float number, Ref<Transform> at) { ShowEnemyDamageNumberWithText(number, at, "-"); }
    void ShowEnemyDamageNumberWithText(float number, Ref<Transform> at, std::string text);
    void ShowEnemyCriticalDamageNumber(float number, Ref<Transform> at);
    void ShowEnemyCriticalDamageNumberWithText(float number, Ref<Transform> at, std::string text);
    void ShowEnemyDamageImmunityMessage(Ref<Transform> at, const std::string& damageTypeLabel);

    void ShowDodge(Ref<Transform> at);
    void ShowStunned(Ref<Transform> at, Vec3 offset = {});
    void ShowStunResisted(Ref<Transform> at, Vec3 offset = {});
    void ShowSlowed(Ref<Transform> at);
    void ShowPlayerLevelUp(Vec3 position);

private:
    void OnCreate() override { Instance = this; }
    // Calls the handler by hand, so that its work is done once even if the language never changes.
    void Start() override { OnSelectedLocaleChanged(); }
    void OnEnable() override;
    void OnDisable() override;

    void OnSelectedLocaleChanged();
    // Static, so the string, its fallback and the arguments all have to be handed in.
    static std::string GetLocalizedText(const LocalizedString& text, std::string_view fallback,
                                        const std::vector<FormatArg>& arguments = {});
    void SetCurrentFontAndMaterial(FloatingText& text) const;
    Ref<FloatingText> Spawn(const Prefab<FloatingText>& prefab, Vec3 position, float number = 0) const;
    Ref<FloatingText> SpawnWord(const Prefab<FloatingText>& prefab, Vec3 position, const LocalizedString& word) const;

    Prefab<FloatingText> m_DamageNumberPlayerPrefab, m_DamageNumberEnemyPrefab, m_DamageNumberEnemyCriticalPrefab;
    // Optional, unlike the other prefabs: test it before spawning from it.
    OptionalPrefab<FloatingText> m_DamageImmunityEnemyPrefab;
    Prefab<FloatingText> m_DamageDodgePlayerPrefab, m_SlowedEnemyPrefab, m_PlayerLevelUpPrefab, m_EnemyStunnedPrefab;
    Color m_PlayerDefaultDamageNumberColor;
    /// For English, and for every other language. A label's outline and shadow come from its style; the material
    /// tints and blends the face.
    Ref<Font> m_DamageNumberFont, m_FallbackDamageNumberFont;
    OptionalRef<Material> m_DamageNumberMaterial, m_FallbackDamageNumberMaterial;
    LocalizedString m_DodgeText, m_SlowedText, m_StunnedText, m_StunResistedText, m_LevelUpText, m_DamageImmunityText;

    Ref<Font> _currentDamageNumberFont;
    // Optional like the two it stands beside, so having no material is a valid state.
    OptionalRef<Material> _currentDamageNumberMaterial;
};

} // namespace Pelanor
