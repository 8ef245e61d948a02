#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class Cue;
class Image;
class Text;
}  // namespace Engine

/// One thing that a reward gave: gold, or copies of a card.
class UI_CardRewardCell : public Engine::Component {
public:
    Engine::Ref<Engine::Text> m_txtNum;
    Engine::Ref<Engine::Image> m_imgRarityBg;
    Engine::Ref<Engine::Image> m_imgReward;
    Engine::Sprite m_iconGold;
    Engine::ObjectRef m_goChip;  ///< Marks copies of a hero that the player had already.
    Engine::ObjectRef m_goNew;
    Engine::Ref<Engine::Cue> m_CueShow;  ///< Optional.

    void InitCard(int heroId, int count, bool isNewHero);
    void InitGold(int amount);
    void Show();
};
