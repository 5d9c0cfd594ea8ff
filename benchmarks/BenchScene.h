/*
 * Gives a benchmark a root object in a running engine, hangs what it adds under that root, and
 * destroys the root when the scene goes out of scope.
 */
#pragma once

#include "benchmarks/BenchEngine.h"
#include "engine/scene/Prefab.h"

/// Holds the objects of one benchmark, and destroys them at its end.
class BenchScene {
public:
    BenchScene()
    {
        // The engine must be running before the root is created.
        StartEngine();
        m_Root = Engine::SceneObject::Create("Benchmark");
    }

    ~BenchScene()
    {
        Engine::Destroy(m_Root);
        Engine::Runner::StepHeadless();
    }

    Engine::Ref<Engine::SceneObject> Add(std::string_view yaml, Engine::Vec3 position = {}) const
    {
        const Engine::Ref<Engine::SceneObject> object = Engine::InstantiateYaml(yaml, m_Root->GetTransform());
        object->GetTransform()->SetPosition(position);
        return object;
    }

private:
    Engine::Ref<Engine::SceneObject> m_Root;
};
