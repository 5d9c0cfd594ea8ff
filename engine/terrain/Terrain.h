#pragma once

#include "engine/navigation/NavSource.h"

#include <memory>
#include <span>

namespace Engine {

class Landscape;
class Material;
struct ScatteredProp;

/// Joins the `TerrainArea`s below it into one coast when it is created: the meshes, the colliders of ground, water and
/// cliffs, and the navigation mesh. It cannot be moved or changed afterwards.
class Terrain final : public NavSource {
    ENGINE_TYPE(Terrain, NavSource)

public:
    Terrain();
    ~Terrain() override;

    /// Once created.
    const Landscape& GetLandscape() const { return *m_Landscape; }
    std::span<const ScatteredProp> Props() const;

    void OnCreate() override;
    void Validate(Problems& problems) const override;

    Stage GetStage() const override { return Stage::Terrain; }
    Rect Extent() const override;
    void Paint(Vec2 point, Cell& cell) const override;
    std::optional<float> HeightAt(Vec2 point) const override;

private:
    std::vector<Vec3> FindClearings() const;
    Ref<SceneObject> AddPart(std::string name, std::string_view layer);
    void AddColliders();
    void AddSurfaces();
    void AddScenery();

    /// How far the shore wanders from its outlines.
    float m_Roughness = 0.5f;
    /// For another sea than the usual one.
    OptionalRef<Material> m_Water;

    std::unique_ptr<Landscape> m_Landscape;
    std::vector<ScatteredProp> m_Props;
};

} // namespace Engine
