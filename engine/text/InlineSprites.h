#pragma once

#include "engine/core/Ref.h"

#include <string_view>

namespace Engine {

class Sprite;

/// The pictures of `<sprite=3>` and `<sprite name="meat">`. Any `X.inline.data.yaml` maps indices and names to sprites;
/// a name that none lists is an icon's, or else a sprite's path.
namespace InlineSprites {

/// Empty when there is none.
Ref<Sprite> Find(std::string_view indexOrName);

} // namespace InlineSprites
} // namespace Engine
