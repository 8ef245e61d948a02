#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

struct RewardEnhance_Entity;

/// Marks a reward beside the enhancement ladder. No page shows it.
class UI_EnhanceRewardTip : public Engine::Component {
public:
    Engine::Ref<Engine::Text> m_txtCardNum;
    Engine::Ref<Engine::Image> m_imgReward;
    Engine::Ref<Engine::RectTransform> m_rectTransform;
    Engine::ObjectRef m_claimFx;
    Engine::ObjectRef m_claimIcon;
    Engine::Sprite m_imgNewCard;
    Engine::Sprite m_imgCardPack;

    void Init(const RewardEnhance_Entity& reward, float x);
    void PlayAni() { m_claimFx->SetActive(true); }
};
