#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

/// An overlay canvas of 1080x1920 units on a screen of half that.
class InterfaceTest : public EngineTest {
protected:
    /// `children` is a YAML list, in either style.
    void Show(std::string_view children)
    {
        root = Engine::InstantiateYaml(fmt::format("name: Screen\nrect: {{}}\nCanvas: {{}}\nchildren: {}", children));
        Step();
    }

    template<class T = Engine::RectTransform>
    Engine::Ref<T> Get(std::string_view name) const
    {
        return root->GetTransform()->FindDescendant(name)->GetComponent<T>();
    }

    /// In canvas units from the screen's bottom left, rounded.
    std::array<int, 4> AreaOf(std::string_view name) const
    {
        const Engine::Rect area = Get(name)->ScreenRect();
        const auto units = [](float pixels) { return static_cast<int>(std::lround(pixels * 2)); };
        return {units(area.x), units(area.y), units(area.width), units(area.height)};
    }

    Engine::Ref<Engine::SceneObject> root;
};

using Area = std::array<int, 4>;
