/*
 * Lifts each glyph by a sine of time and character index. `Update` merely marks the glyphs dirty;
 * the label then lays them out afresh and raises `OnGlyphsPlaced`, where `Wobble` moves them, so
 * lifts never add up.
 */
#include "engine/text/TextWobble.h"

#include "engine/content/Register.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "engine/text/TextInfo.h"

#include <cmath>
#include <numbers>

namespace Engine {

REGISTER(TextWobble, Amplitude, Frequency, Spread);

Ref<Text> TextWobble::Label() const { return GetComponent<Text>(); }

void TextWobble::OnEnable()
{
    if (const Ref<Text> label = Label())
        label->OnGlyphsPlaced.Subscribe(this, [this](TextInfo& info) { Wobble(info, Time::UnscaledNow()); });
}

void TextWobble::OnDisable()
{
    if (const Ref<Text> label = Label()) {
        label->OnGlyphsPlaced.UnsubscribeAll(this);
        // Without another layout the glyphs would stay where the last wave left them.
        label->MarkGlyphsDirty();
    }
}

void TextWobble::Update()
{
    if (const Ref<Text> label = Label())
        label->MarkGlyphsDirty();
}

void TextWobble::Wobble(TextInfo& info, float seconds) const
{
    const float height = Amplitude * info.fontSize;
    const float turn = 2 * std::numbers::pi_v<float>;
    for (TextInfo::Glyph& glyph : info.glyphs) {
        // With a spread of 0.12, character 5 trails character 0 by 0.6 turns.
        const float lift =
            height * std::sin(turn * (Frequency * seconds - Spread * static_cast<float>(glyph.character)));
        for (Vec3& corner : glyph.corners)
            corner.y += lift;
    }
}

} // namespace Engine
