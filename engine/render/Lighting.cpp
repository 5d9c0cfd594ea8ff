/*
 * Keeps the enabled lightings in the order they were enabled and copies the last one's Light into
 * Rendering::Light, or a default Daylight once none is left.
 */
#include "engine/render/Lighting.h"

#include "engine/content/Register.h"

namespace Engine {
namespace {

std::vector<Ref<Lighting>> s_Enabled;

} // namespace

REGISTER(Lighting, Light);

void Lighting::OnEnable()
{
    s_Enabled.push_back(this);
    Rendering::Light = Light;
}

void Lighting::Apply()
{
    if (!s_Enabled.empty() && s_Enabled.back() == this)
        Rendering::Light = Light;
}

void Lighting::Refresh() { Rendering::Light = s_Enabled.empty() ? Daylight{} : s_Enabled.back()->Light; }

void Lighting::OnDisable()
{
    std::erase(s_Enabled, Ref<Lighting>(this));
    Refresh();
}

} // namespace Engine
