#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Text;
struct TextInfo;

/// Bobs the letters of the label on its object up and down in a travelling wave, in unscaled time. Switched off, the
/// letters settle back on their line.
class TextWobble : public Component {
    ENGINE_TYPE(TextWobble, Component)

public:
    /// Height of the bob, as a share of the font size.
    float Amplitude = 0.08f;
    /// Bobs per second.
    float Frequency = 1.6f;
    /// How far behind its left neighbour each letter is, in turns.
    float Spread = 0.12f;

    /// Where the letters stand at that moment; used by `Update` with the unscaled clock.
    void Wobble(TextInfo& info, float seconds) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Ref<Text> Label() const;
};

} // namespace Engine
