#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// Marks the tops of its object's solid box and mesh colliders as ground that agents walk on.
/// Agents cross from one marked face to the next in lanes, so give each cell of a road its own collider.
class Walkable final : public Component {
public:
    int area = 0;  ///< Below `Navigation::AreaCount`.
};

/// The root of the ground that agents walk on. There is one mesh at a time: the last one baked, for as long
/// as its surface exists.
class NavSurface final : public Component {
public:
    /// Builds the mesh from the active `Walkable` objects at and under this one, where they stand now.
    /// Faces connect where they meet at one height along at least 2 units.
    void Bake();

private:
    void OnDestroy() override;
};

}  // namespace Engine
