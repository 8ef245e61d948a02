#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

// The modules in these folders are optional parts of the framework. The game's scenes start none of them.
namespace Corvane {

class Initialiser;

/// The settings of one module, and the way to start it.
class InitModule {
public:
    std::string moduleName;

    explicit InitModule(std::string moduleName = "Default Module") : moduleName(std::move(moduleName)) {}
    virtual ~InitModule() = default;

    virtual void CreateComponent(Initialiser& initialiser) = 0;
};

/// Starts its modules in the order in which they were added, and then carries their components and routines
/// through every scene. Only the first one of a run does so; a later one destroys its object.
class Initialiser : public Engine::Component {
public:
    /// For the builder of its object: a module that is added after creation is not started.
    template <class Module>
    Module& AddModule() {
        return static_cast<Module&>(*m_modules.emplace_back(std::make_unique<Module>()));
    }

    /// None, with an error, before there is one.
    static Engine::Ref<Initialiser> Current();

private:
    void OnCreate() override;

    std::vector<std::unique_ptr<InitModule>> m_modules;
};

}  // namespace Corvane
