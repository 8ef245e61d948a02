#pragma once

#include "engine/core/Component.h"
#include "engine/render/Light.h"

namespace Engine {

/// Gives the scene its light and backdrop. Of several, the one enabled last counts; with none, the defaults do.
class Lighting : public Component {
public:
    Light light;
    Backdrop backdrop;

    static Ref<Lighting> Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
