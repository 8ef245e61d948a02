#pragma once

#include "game/battle/units/RoleEntity.h"

/// The trigger under the map, which kills the monsters that fall off it.
class GroundEntity final : public Engine::Component {
private:
    void OnTriggerEnter(Engine::Collider& other) override {
        if (const auto monster = RoleEntity::MonsterOf(other)) monster->KilledByEnviroment();
    }
};
