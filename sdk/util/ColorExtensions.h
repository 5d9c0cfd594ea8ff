#pragma once

#include "engine/ui/Graphic.h"

namespace Orvanta::Util::ColorExtensions {

/// Harmless without a graphic.
inline void SetAlpha(const Engine::Ref<Engine::Graphic>& graphic, float alpha)
{
    if (graphic)
        graphic->SetAlpha(alpha);
}

} // namespace Orvanta::Util::ColorExtensions

namespace Orvanta {
namespace ColorExtensions = Util::ColorExtensions;
} // namespace Orvanta
