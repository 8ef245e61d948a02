#pragma once

#include "engine/core/Names.h"
#include "engine/core/PerRun.h"
#include "engine/core/Scenes.h"

namespace Orra::Common {

/// The base of a manager of which a scene holds at most one: `class Bank : public SingletonMono<Bank>`.
template <class T>
class SingletonMono : public Engine::Component {
public:
    /// The scene's manager. If the scene has none, one is made, with its constructor's defaults only.
    static T& Instance() {
        if (!IsInitialized()) FindOrCreate();
        return *Registered();
    }

    /// Whether there is a manager; never searches for one or makes one.
    static bool IsInitialized() { return bool(Registered()); }

    static void Create() { Instance(); }

protected:
    void OnCreate() override { Registered() = Object().template Get<T>(); }

    void OnDestroy() override {
        if (Registered() && &Registered()->Object() == &Object()) Registered() = nullptr;
    }

private:
    struct Slot {
        Engine::Ref<T> instance;
    };

    static Engine::Ref<T>& Registered() { return Engine::PerRun<Slot>().instance; }

    static void FindOrCreate() {
        const auto found = Engine::Scenes::FindAll<T>();
        if (found.empty()) {
            Registered() = Engine::SceneObject::Create(Engine::TypeName(typeid(T))).Add<T>();
            return;
        }
        T& first = *found.front();
        Registered() = first;
        if (found.size() > 1) Engine::Log::Error("场景中存在的单例数量 >1 :{}", Engine::TypeName(typeid(first)));
    }
};

}  // namespace Orra::Common
