#include "engine/text/FloatingText.h"

#include "engine/content/Register.h"
#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace Engine {

REGISTER(FloatingTextSpace);

REGISTER(FloatingText, Number, ShowNumber, NumberFormat, LeftText, RightText, m_Lifetime, m_Offset, m_Rise, m_Spread,
         m_Scale, m_Alpha);

namespace {

// Each number that pops up keeps clear of those shown; searching the scene for them cost every hit a walk over all
// objects. Never destroyed, since components may leave after static destruction has begun.
Roster<FloatingText>& s_Shown = *new Roster<FloatingText>;
Roster<FloatingTextSpace>& s_Spaces = *new Roster<FloatingTextSpace>;

std::string Abbreviate(double number, std::string_view format)
{
    constexpr std::string_view Suffixes = "KMBT";
    if (std::abs(number) < 10'000) {
        // The usual whole number is written without the general formatter, which builds several strings.
        if (format == "0") {
            char digits[8];
            const auto end = std::to_chars(std::begin(digits), std::end(digits), static_cast<int>(std::round(number)));
            return std::string(std::begin(digits), end.ptr);
        }
        return Format::Number(number, format);
    }
    size_t step = 0;
    for (number /= 1000; std::abs(number) >= 999.95 && step + 1 < Suffixes.size(); ++step)
        number /= 1000;
    return Format::Number(number, "0.#") + Suffixes[step];
}

} // namespace

Ref<FloatingText> FloatingText::Spawn(Vec3 position, float number)
{
    std::erase_if(m_Copies, [](const Ref<FloatingText>& copy) { return !copy || copy->IsBeingDestroyed(); });
    const auto spare =
        std::ranges::find_if(m_Copies, [](auto& copy) { return !copy->GetSceneObject()->IsActiveSelf(); });
    const Ref<FloatingText> copy = spare != m_Copies.end() ? *spare : m_Copies.emplace_back(Instantiate(Ref(this)));

    // Steps of the golden ratio keep a burst of numbers apart without drawing on the game's random source.
    m_SpawnCount = (m_SpawnCount + 1) % 89;
    copy->m_Side = 2 * Math::Repeat(m_SpawnCount * 0.618034f, 1) - 1;
    copy->Number = number;
    copy->Restart(*this, position);
    return copy;
}

void FloatingText::Restart(const FloatingText& original, Vec3 position)
{
    ShowNumber = original.ShowNumber;
    NumberFormat = original.NumberFormat;
    LeftText = original.LeftText;
    RightText = original.RightText;
    Label()->CopyLook(*original.Label());
    m_Origin = position + m_Offset;
    m_BaseScale = original.GetTransform()->LocalScale();
    m_Rise = original.m_Rise;
    m_Target = nullptr;
    m_Age = 0;
    SetObjectActive(true);
    UpdateText();
    MakeRoom();
    Animate();
}

Vec2 FloatingText::ExtentAt(float age) const
{
    return Label()->PreferredSize() * Vec2(m_BaseScale) * m_Scale.Evaluate(Math::InverseLerp(0, m_Lifetime, age));
}

Vec3 FloatingText::PositionAt(float age, Quat facing) const
{
    const float travelled = 1 - std::pow(1 - Math::InverseLerp(0, m_Lifetime, age), 3.0f);
    return m_Origin + facing * Vec3(m_Side * m_Spread, m_Rise, 0) * travelled;
}

void FloatingTextSpace::OnEnable() { s_Spaces.Join(this, m_ShownPlace); }

void FloatingTextSpace::OnDisable() { s_Spaces.Leave(m_ShownPlace); }

Vec2 FloatingTextSpace::Extent() const
{
    // A pop-up that grows in is measured grown: what starts beside it must clear it by then.
    const Ref<Transform> parent = GetTransform()->Parent();
    const Vec2 scale(parent ? parent->WorldScale() : Vec3(1));
    if (const Ref<Text> label = GetComponent<Text>())
        return label->PreferredSize() * scale;
    const Ref<RectTransform> rect = RectOf(GetTransform());
    return rect ? rect->Size() * scale : Vec2(0);
}

void FloatingText::MakeRoom()
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera || GetTransform()->Parent())
        return;
    // Two hits in one swing, a kill's experience and the next blow, would print one over the other: a newcomer starts
    // higher wherever its way, or another's, would cross the other while both still show.
    const Quat facing = camera->GetTransform()->Rotation();
    const Vec3 right = facing * Vec3(1, 0, 0), up = facing * Vec3(0, 1, 0);
    struct Other {
        Ref<FloatingText> text;
        Vec3 at;
        Vec2 size;
    };
    std::vector<Other> others;
    for (FloatingText* other : s_Shown.Members())
        if (other && other != this && !other->GetTransform()->Parent())
            others.push_back({Ref(other), {}, {}});
    for (FloatingTextSpace* space : s_Spaces.Members())
        if (space)
            others.push_back({nullptr, space->GetTransform()->Position(), space->Extent()});
    if (others.empty())
        return;
    // Only the nearest few can be crossed; a burst of hundreds in one frame would otherwise cost their cube.
    constexpr size_t kNearest = 12;
    if (others.size() > kNearest) {
        const auto near = [&](const Other& other) {
            const Vec3 at = other.text ? other.text->PositionAt(other.text->m_Age, facing) : other.at;
            return glm::length(at - m_Origin);
        };
        std::partial_sort(others.begin(), others.begin() + kNearest, others.end(),
                          [&](const Other& a, const Other& b) { return near(a) < near(b); });
        others.resize(kNearest);
    }
    // Once faded it no longer matters. Says how far it must start higher to clear the other at that age, if it must.
    const float shown = m_Lifetime * 0.8f, step = m_Lifetime / 10;
    const auto clash = [&](const Other& other, float ahead) -> std::optional<float> {
        Vec3 theirs = other.at;
        Vec2 size = other.size;
        if (other.text) {
            const float age = other.text->m_Age + ahead;
            if (age > other.text->m_Lifetime * 0.8f)
                return std::nullopt;
            theirs = other.text->PositionAt(age, facing);
            size = other.text->ExtentAt(age);
        }
        const Vec3 apart = theirs - PositionAt(ahead, facing);
        // The outline and a little air on top of the letters.
        const Vec2 reach = (ExtentAt(ahead) + size) * 0.65f;
        const float across = glm::dot(apart, right), above = glm::dot(apart, up);
        if (std::abs(across) < reach.x && std::abs(above) < reach.y)
            return above + reach.y;
        return std::nullopt;
    };
    const auto clashes = [&] {
        int count = 0;
        for (const Other& other : others)
            for (float ahead = 0; ahead <= shown; ahead += step)
                count += clash(other, ahead).has_value();
        return count;
    };
    if (clashes() == 0)
        return;
    // The nearest free start wins: beside the other first, as two hits of one swing stand side by side, then above,
    // which would soon reach the HUD, and each drifting either way.
    const Vec3 start = m_Origin;
    const float side = m_Side;
    // Steps of half its own size and the largest other's, so that a narrow number can pass a wide one.
    Vec2 unit = ExtentAt(m_Lifetime * 0.3f);
    for (const Other& other : others)
        unit = glm::max(unit, other.text ? other.text->ExtentAt(m_Lifetime * 0.3f) : other.size);
    unit = (ExtentAt(m_Lifetime * 0.3f) + unit) / 2.0f;
    std::optional<std::pair<Vec3, float>> best;
    float nearest = Math::Infinity;
    for (const float across : {0.0f, -0.5f, 0.5f, -1.0f, 1.0f, -1.5f, 1.5f, -2.0f, 2.0f})
        for (const float above : {0.0f, 0.5f, 1.0f, 1.5f, 2.0f})
            for (const float drift : {side, -side}) {
                const float distance = std::abs(across) * unit.x + 1.5f * above * unit.y;
                if (distance >= nearest)
                    continue;
                m_Origin = start + right * (across * unit.x) + up * (above * unit.y);
                m_Side = drift;
                if (clashes() == 0) {
                    nearest = distance;
                    best = {m_Origin, m_Side};
                }
            }
    m_Origin = best ? best->first : start;
    m_Side = best ? best->second : side;
    if (best)
        return;
    // A crowd with no gap near: it starts above them all.
    for (size_t round = 0; round <= others.size(); ++round) {
        bool moved = false;
        for (const Other& other : others)
            for (float ahead = 0; ahead <= shown; ahead += step)
                if (const std::optional<float> rise = clash(other, ahead)) {
                    m_Origin += up * *rise;
                    moved = true;
                }
        if (!moved)
            break;
    }
}

Ref<Text> FloatingText::Label() const
{
    if (!m_Label || m_Label->IsBeingDestroyed() || !m_Label->GetTransform()->IsChildOf(GetTransform()))
        m_Label = GetComponentInChildren<Text>(Inactive::Include);
    return m_Label;
}

void FloatingText::UpdateText()
{
    Label()->SetText(LeftText + (ShowNumber ? Abbreviate(Number, NumberFormat) : "") + RightText);
}

void FloatingText::Follow(Ref<Transform> target)
{
    m_Target = target;
    if (target)
        m_TargetPosition = target->Position();
}

void FloatingText::AnchorTo(Ref<Transform> parent, Vec3 localPosition)
{
    GetTransform()->SetParent(parent, Keep::LocalPose);
    m_Origin = localPosition;
    Animate();
}

void FloatingText::OnEnable() { s_Shown.Join(this, m_ShownPlace); }

void FloatingText::OnDisable() { s_Shown.Leave(m_ShownPlace); }

void FloatingText::LateUpdate()
{
    if (m_Age == 0)
        UpdateText();
    m_Age += Time::Delta();
    if (m_Age >= m_Lifetime)
        return SetObjectActive(false);
    if (m_Target) {
        m_Origin += m_Target->Position() - m_TargetPosition;
        m_TargetPosition = m_Target->Position();
    }
    Animate();
}

void FloatingText::Animate()
{
    const float progress = Math::InverseLerp(0, m_Lifetime, m_Age);
    const float travelled = 1 - std::pow(1 - progress, 3.0f);
    const Ref<Camera> camera = Camera::Main();
    const Quat facing = camera && !GetTransform()->Parent() ? camera->GetTransform()->Rotation() : Math::Identity;
    GetTransform()->SetLocalPosition(m_Origin + facing * Vec3(m_Side * m_Spread, m_Rise, 0) * travelled);
    GetTransform()->SetLocalRotation(facing);
    GetTransform()->SetLocalScale(m_BaseScale * m_Scale.Evaluate(progress));
    Label()->Surface.tint.a = Math::Clamp01(m_Alpha.Evaluate(progress));
}

} // namespace Engine
