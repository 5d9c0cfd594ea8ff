#pragma once

#include "engine/ui/Graphic.h"

namespace Orvanta::ColorExtensions {

/// Harmless without a graphic.
inline void SetAlpha(const Engine::Ref<Engine::Graphic>& graphic, float alpha)
{
    if (graphic)
        graphic->SetAlpha(alpha);
}

} // namespace Orvanta::ColorExtensions
