#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

class RoleEntity;

/// Shows a hero's numbers while the player holds its tile.
class UI_GameRoleCard final : public Engine::Component {
public:
    Engine::Ref<Engine::Text> m_name;
    Engine::Ref<Engine::Text> m_level;
    Engine::Ref<Engine::Image> m_icon;
    Engine::Ref<Engine::Text> m_atk;
    Engine::Ref<Engine::Text> m_cd;
    Engine::Ref<Engine::Text> m_atkRange;
    Engine::Ref<Engine::Text> m_desc;
    Engine::Ref<Engine::Image> m_cardBg;
    std::vector<Engine::Sprite> cardBgLv;  ///< One per model level.

    void Init(const RoleEntity& unit);
    void Hide() { Object().SetActive(false); }
};
