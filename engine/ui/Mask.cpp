/*
 * An enabled mask puts itself in its rectangle's `Attached.mask`, and clears it when disabled.
 */
#include "engine/ui/Mask.h"

#include "engine/content/Register.h"

namespace Engine {

REGISTER(RectMask, Padding);
REGISTER(Mask, ShowGraphic);

void RectMask::OnEnable() { GetRectTransform().Attached.mask = this; }
void RectMask::OnDisable() { GetRectTransform().Attached.mask = nullptr; }

} // namespace Engine
