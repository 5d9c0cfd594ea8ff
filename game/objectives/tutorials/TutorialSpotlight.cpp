/*
 * Turns a target's screen rectangle into the stretch and offset that the image's material takes
 * for its opening.
 */
#include "game/objectives/tutorials/TutorialSpotlight.h"

#include "engine/content/Register.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace Pelanor {

REGISTER(TutorialSpotlight);

void TutorialSpotlight::OpenAround(const Rect& area)
{
    // Raycasts pass through this bare rectangle only, not through the larger size worked out
    // below.
    _opening = area;
    const Rect screen = RectOf(this)->ScreenRect();
    // An ellipse needs this much room to take in a rectangle's corners.
    const Vec2 size = area.Size() * 1.3f + Vec2(screen.width * 0.06f);
    // On a screen 1000 pixels wide, a target of 300 gives 450 and a stretch of about 2.2.
    const Vec2 stretch = screen.Size() / size;
    const Vec2 offset = (area.Center() - screen.Center()) / size;

    ShaderValues& hole = GetComponent<Image>()->GetMaterial()->Properties;
    hole.SetFloat("_StretchX", stretch.x);
    hole.SetFloat("_StretchY", stretch.y);
    hole.SetFloat("_OffsetX", offset.x);
    hole.SetFloat("_OffsetY", offset.y);
}

} // namespace Pelanor
