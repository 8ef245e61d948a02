/*
 * Turns shared recipes into trees of objects, and keeps one specimen per template in a map that
 * belongs to the run. Specimens are built by the same `Instantiate` as other instances, but under
 * the prototype root, which is inactive.
 */
#include "engine/core/Template.h"

#include <stdexcept>

#include "engine/core/OrderedMap.h"
#include "engine/core/PerRun.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

struct Prototypes {
    OrderedMap<Template, Ref<SceneObject>> byTemplate;
};

}  // namespace

Template::Template(std::string name, Builder build)
    : m_recipe(std::make_shared<const Recipe>(Recipe{std::move(name), std::move(build)})) {}

const Template::Recipe& Template::GetRecipe() const {
    // `Instantiate` asks for the name first, so a template that is not set throws before any
    // object is made.
    if (!m_recipe) throw std::logic_error("Used a template that is not set");
    return *m_recipe;
}

void Template::Build(SceneObject& root) const {
    root.m_source = *this;
    GetRecipe().build(root);
}

SceneObject& Template::Instantiate(const Placement& placement) const {
    SceneObject& parent = placement.parent ? *placement.parent : World::Current().SceneRoot();
    return parent.BuildChild(Name(), [&](SceneObject& root) {
        Build(root);
        // Applied after the recipe, so that the placement overrides a position or rotation which
        // the builder gave the root.
        if (placement.position) root.SetPosition(*placement.position);
        if (placement.rotation) root.SetRotation(*placement.rotation);
    });
}

SceneObject& Template::Instantiate(SceneObject& parent) const { return Instantiate(Placement{.parent = parent}); }

const SceneObject& Template::Prototype() const {
    auto& known = PerRun<Prototypes>().byTemplate;
    if (const auto* prototype = known.Find(*this)) return **prototype;
    SceneObject& prototype = Instantiate(World::Current().PrototypeRoot());
    known.TryAdd(*this, prototype);
    return prototype;
}

bool Template::HasPrototype() const { return PerRun<Prototypes>().byTemplate.Contains(*this); }

void Template::DropPrototype() const {
    auto& known = PerRun<Prototypes>().byTemplate;
    // The object goes before its entry, because `prototype` points into the map.
    if (const auto* prototype = known.Find(*this); prototype && *prototype) (*prototype)->DestroyNow();
    known.Erase(*this);
}

}  // namespace Engine
