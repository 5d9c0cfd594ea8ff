#pragma once

#include "engine/ui/RectTransform.h"
#include "sdk/Prelude.h"

#include <functional>

namespace Orvanta::UI::Culling {

/// Whether an interface rectangle overlaps a viewport in the world.
namespace UICullingHelper {

/// Calls back with the answer every time.
void CheckVisibility(const RectTransform* element, const RectTransform* viewport,
                     const std::function<void(bool)>& callback);

} // namespace UICullingHelper

/// Tells its subclass, each frame, whether its element shows in a viewport; only changes are reported.
class UICuller : public Component {
    ENGINE_TYPE(UICuller, Component)

private:
    bool _isVisible = false;

public:
    virtual Ref<RectTransform> RTF() const = 0;

protected:
    virtual Ref<RectTransform> Viewport() const = 0;
    virtual void OnChangeVisible(bool visible) = 0;
    virtual void OnLateUpdate() {}

public:
    bool IsVisible() const { return _isVisible; }

private:
    void LateUpdate() override;
};

} // namespace Orvanta::UI::Culling
