/*
 * Checks where scene objects and components are placed in memory: on 64-byte boundaries, and in
 * the places that earlier ones of the same size gave up. A tree is built, its addresses noted,
 * then destroyed, and an identical tree must land on the same addresses.
 */
#include "engine/content/Register.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace CoreTests {
using namespace Engine;

namespace {

class Wide : public Component {
    ENGINE_TYPE(Wide, Component)

public:
    // An alignment of 128 is stricter than the 64 the other objects get, so this type needs
    // separate treatment.
    alignas(128) float values[4] = {1, 2, 3, 4};
};
REGISTER(Wide);

class Tall : public Component {
    ENGINE_TYPE(Tall, Component)

public:
    std::array<int, 50> values{};
};
REGISTER(Tall);

std::uintptr_t AddressOf(const void* object) { return reinterpret_cast<std::uintptr_t>(object); }

class SceneMemory : public EngineTest {};

TEST_F(SceneMemory, ObjectsStartOnCacheLinesAndFreedOnesServeTheNextOfTheirSize)
{
#if defined(__SANITIZE_ADDRESS__)
    // The skip returns from the test at once, so none of the address checks below run in such a
    // build.
    GTEST_SKIP() << "the sanitiser takes every object from the heap";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitiser takes every object from the heap";
#endif
#endif
    const char* const yaml = "{name: A, Tall: {}, Wide: {}, children: [{name: B, Tall: {}}]}";
    // The over-aligned one comes from the heap, which owes it no particular place.
    const auto addresses = [](const Ref<SceneObject>& top) {
        std::vector<std::uintptr_t> result;
        for (const Ref<SceneObject>& object : {top, top->GetTransform()->Child(0)->GetSceneObject()}) {
            result.push_back(AddressOf(object.Get()));
            for (const auto& component : object->Components())
                if (!dynamic_cast<const Wide*>(component.get()))
                    result.push_back(AddressOf(component.get()));
        }
        // Sorting compares the set of places, since freed ones may be handed out again in another
        // order.
        std::ranges::sort(result);
        return result;
    };
    const Ref<SceneObject> first = InstantiateYaml(yaml);
    const std::vector<std::uintptr_t> made = addresses(first);
    for (const std::uintptr_t address : made)
        EXPECT_EQ(address % 64, 0u);
    const Ref<Wide> wide = first->GetComponent<Wide>();
    EXPECT_EQ(AddressOf(wide.Get()) % 128, 0u);
    EXPECT_EQ(wide->values[3], 4);

    // The next objects of the same sizes take the places just freed.
    Destroy(first);
    // The places become free only when the Step carries out the destruction.
    Step();
    EXPECT_EQ(addresses(InstantiateYaml(yaml)), made);
}

} // namespace
} // namespace CoreTests
