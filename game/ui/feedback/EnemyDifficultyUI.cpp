#include "game/ui/feedback/EnemyDifficultyUI.h"

#include "engine/content/Register.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/difficulty/EnemyDifficultyFinder.h"
#include "game/data/stats/StatsManager.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/ui/feedback/HudCover.h"

namespace Pelanor {

REGISTER(EnemyDifficultyUI, m_EnemyDifficultyText, m_Fade, m_EasyColor, m_NormalColor, m_HardColor, m_ImpossibleColor);

namespace {

/// Pixels kept between two words, one above the other.
constexpr float Gap = 2;
/// How quickly a word eases to its new height: the share of the way left that it keeps after a second is e^-12.
constexpr float Rate = 12;

struct Word {
    EnemyDifficultyUI* label;
    Vec3 resting;
    Vec2 centre, half;
    float pixelsPerUnit;
    float lift = 0;
    bool underHud = false;
};

/// Kept from frame to frame, so that a steady fight allocates nothing.
std::vector<Word> s_Words;

} // namespace

void EnemyDifficultyUI::OnCreate()
{
    _restingLocalPosition = GetTransform()->LocalPosition();
    _enemyDifficultyFinder = GetComponentInParent<EnemyDifficultyFinder>();
    m_EnemyDifficultyText->SetObjectActive(_enemyDifficultyFinder != nullptr);
}

void EnemyDifficultyUI::Start()
{
    StatsManager::Instance->OnStatsUpdated.Subscribe(this, &EnemyDifficultyUI::UpdateDifficultLabel);
    UpdateDifficultLabel();
    // The dead measure up to nothing; a boat that sinks slowly would otherwise float its word over the water.
    if (const Ref<EnemyEntity> enemy = GetComponentInParent<EnemyEntity>()) {
        enemy->DeathEvent.Subscribe(this, [this] { m_EnemyDifficultyText->SetObjectActive(false); });
        enemy->OnSpawned.Subscribe(this, [this] {
            m_EnemyDifficultyText->SetObjectActive(_enemyDifficultyFinder != nullptr);
            UpdateDifficultLabel();
        });
    }
}

void EnemyDifficultyUI::UpdateDifficultLabel()
{
    if (!_enemyDifficultyFinder)
        return;
    const auto difficulty = _enemyDifficultyFinder->GetEnemyDifficulty();
    const std::array colors{m_EasyColor, m_NormalColor, m_HardColor, m_ImpossibleColor};
    m_EnemyDifficultyText->SetColor(colors.at(static_cast<size_t>(difficulty)));
    m_EnemyDifficultyText->SetText(EnemyDifficultyLocalization::GetLocalizedDifficulty(difficulty));
}

void EnemyDifficultyUI::OnEnable() { s_Enabled.push_back(this); }

void EnemyDifficultyUI::OnDisable()
{
    std::erase(s_Enabled, this);
    _lift = 0;
    GetTransform()->SetLocalPosition(_restingLocalPosition);
    _alpha = 1;
    if (m_Fade)
        m_Fade->SetAlpha(1);
}

void EnemyDifficultyUI::LateUpdate()
{
    if (s_LiftedFrame == Time::FrameCount())
        return;
    s_LiftedFrame = Time::FrameCount();
    LiftCoveredLabels();
}

void EnemyDifficultyUI::LiftCoveredLabels()
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const Vec3 up = camera->GetTransform()->Up();
    std::vector<Word>& words = s_Words;
    words.clear();
    for (EnemyDifficultyUI* label : s_Enabled) {
        const Ref<Transform> transform = label->GetTransform();
        const Ref<Transform> parent = transform->Parent();
        const Vec3 resting =
            parent ? parent->TransformPoint(label->_restingLocalPosition) : label->_restingLocalPosition;
        const Vec3 screen = camera->WorldToScreenPoint(resting);
        const Ref<Text>& text = label->m_EnemyDifficultyText;
        const float pixelsPerUnit = camera->WorldToScreenPoint(resting + up).y - screen.y;
        if (screen.z <= 0 || pixelsPerUnit <= 0 || !text->IsActiveAndEnabled() || text->GetText().empty()) {
            label->_lift = 0;
            transform->SetPosition(resting);
            continue;
        }
        const Vec2 size = text->Info().size * text->GetTransform()->WorldScale().y * pixelsPerUnit;
        words.push_back({label, resting, {screen.x, screen.y}, size / 2.0f, pixelsPerUnit});
    }

    // The word lowest on the screen, over the creature nearest the camera, stays where it is; each one above rises
    // just clear of those below it that it would cover.
    // A word under the HUD leaves no room there for the words above it, which then fade out in turn.
    static const std::vector<Rect> none;
    const std::vector<Rect>& buttons = words.empty() ? none : HudCover::Rects();
    std::ranges::sort(words, {}, [](const Word& word) { return word.centre.y; });
    for (std::size_t i = 0; i < words.size(); ++i) {
        Word& word = words[i];
        // Rising clear of one word may lay it on another, so it looks again until none is in the way.
        for (bool moved = true; moved;) {
            moved = false;
            for (std::size_t j = 0; j < i; ++j) {
                const Word& below = words[j];
                if (below.underHud)
                    continue;
                const float belowAt = below.centre.y + below.lift;
                if (std::abs(word.centre.x - below.centre.x) < word.half.x + below.half.x &&
                    std::abs(word.centre.y + word.lift - belowAt) < word.half.y + below.half.y) {
                    word.lift = belowAt + below.half.y + word.half.y + Gap - word.centre.y;
                    moved = true;
                }
            }
        }
        const Rect box = Rect::FromMinMax(word.centre + Vec2(0, word.lift) - word.half,
                                          word.centre + Vec2(0, word.lift) + word.half);
        word.underHud = std::ranges::any_of(buttons, [&](const Rect& button) { return button.Overlaps(box); });
    }
    const float step = 1 - std::exp(-Rate * Time::Delta());
    for (const Word& word : words) {
        EnemyDifficultyUI& label = *word.label;
        label._lift += (word.lift / word.pixelsPerUnit - label._lift) * step;
        label.GetTransform()->SetPosition(word.resting + up * label._lift);
        label._alpha += ((word.underHud ? 0.0f : 1.0f) - label._alpha) * step;
        if (label.m_Fade)
            label.m_Fade->SetAlpha(label._alpha);
    }
}

} // namespace Pelanor
