#pragma once

#include "engine/render/MeshData.h"
#include "engine/terrain/Scatter.h"

/// Turns a landscape into triangles, in world space. Meshes are made for one chunk, given by its lowest corner.
namespace Engine::TerrainMeshes {

/// Beyond this distance from the shore the sea hides its floor, and beyond the second it looks the same everywhere.
inline constexpr float FloorSeenWithin = 4;
inline constexpr float OpenSea = 10;

/// Sand, grass, paths and the floor under clear water.
MeshData Ground(const Landscape& landscape, Vec2 corner);
MeshData Water(const Landscape& landscape, Vec2 corner);
/// A frame of open sea around the whole landscape.
MeshData Horizon(const Landscape& landscape);
void AddCliffTop(MeshData& mesh, const Landscape& landscape, Vec2 corner);
void AddCliffColumn(MeshData& mesh, const Landscape& landscape, const CliffColumn& column);

// For colliders: three corners for each triangle.
std::vector<Vec3> GroundSurface(const Landscape& landscape);
std::vector<Vec3> CliffFaces(const Landscape& landscape);

} // namespace Engine::TerrainMeshes
