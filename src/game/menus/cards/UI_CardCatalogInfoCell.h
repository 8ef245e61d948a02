#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace Engine {
class Text;
}  // namespace Engine

/// A line that tells what a card gains at one level. No page shows it.
class UI_CardCatalogInfoCell : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Text>> m_txtLevels;
    std::vector<Engine::Ref<Engine::Text>> m_txtDescriptions;
    Engine::ObjectRef m_goUnlockFx;
    Engine::ObjectRef m_goLock;
    Engine::ObjectRef m_goUnlock;

    void Init(int level, const std::string& description, bool isUnlocked, bool playEffect);
};
