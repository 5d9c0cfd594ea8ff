#include "engine/text/FloatingText.h"

#include "engine/content/Register.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "engine/text/TextStyle.h"

#include <charconv>

namespace Engine {

REGISTER(FloatingText, Number, ShowNumber, NumberFormat, LeftText, RightText, m_Lifetime, m_Offset, m_Rise, m_Spread,
         m_Scale, m_Alpha);

namespace {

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
    Animate();
}

Ref<Text> FloatingText::Label() const { return GetComponentInChildren<Text>(Inactive::Include); }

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
