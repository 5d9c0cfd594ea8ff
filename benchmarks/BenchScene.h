#pragma once

#include "engine/core/Loop.h"
#include "engine/platform/Runner.h"
#include "engine/platform/ScratchFolder.h"
#include "engine/scene/Prefab.h"

/// Holds the objects of one benchmark. The first one starts the headless engine, which then runs for the whole process.
class BenchScene {
public:
    BenchScene()
    {
        static const RunningEngine engine;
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
    struct RunningEngine {
        RunningEngine()
        {
            if (!Engine::Runner::Prepare({.dataFolder = folder.path, .headless = true}))
                throw std::runtime_error("The engine did not start");
            Engine::Loop::Begin();
        }
        Engine::ScratchFolder folder;
    };

    Engine::Ref<Engine::SceneObject> m_Root;
};
