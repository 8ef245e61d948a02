#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class SceneObject;

/// Where a new instance goes. What is not given stays as the template built it, relative to the parent.
struct Placement {
    Ref<SceneObject> parent;       ///< None: the top of the scene.
    std::optional<Vec3> position;  ///< In the world.
    std::optional<Quat> rotation;  ///< In the world.
};

/// A named recipe for a tree of objects. It is a cheap value that outlives scenes; a default one is none.
class Template {
public:
    using Builder = std::function<void(SceneObject& root)>;

    Template() = default;
    Template(std::string name, Builder build);

    explicit operator bool() const { return m_recipe != nullptr; }
    bool operator==(const Template&) const = default;

    const std::string& Name() const { return GetRecipe().name; }

    /// Builds and places the whole tree, and only then runs its callbacks.
    SceneObject& Instantiate(const Placement& placement = {}) const;
    SceneObject& Instantiate(SceneObject& parent) const;

    /// A specimen to read, outside every scene: none of its callbacks ever runs.
    const SceneObject& Prototype() const;
    /// Whether the specimen has been built in this run and is still kept.
    bool HasPrototype() const;
    /// Destroys the specimen, if it has been built. The next call to `Prototype` builds it again.
    void DropPrototype() const;

private:
    friend class SceneObject;

    struct Recipe {
        std::string name;
        Builder build;
    };

    const Recipe& GetRecipe() const;
    void Build(SceneObject& root) const;

    std::shared_ptr<const Recipe> m_recipe;
};

}  // namespace Engine
