#pragma once

#include <vector>

#include "corvane/pages/UIPage.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class Cue;
class Image;
class Text;
}  // namespace Engine

struct RewardProgress_Entity;

/// Chooses a map and starts its battle, and offers the next progress reward.
class View_MapPage : public Corvane::UIPage {
public:
    Engine::Ref<Engine::Image> m_imgMap;
    Engine::Ref<Engine::Text> m_txtMapName;
    Engine::Ref<Engine::Text> m_txtMapRecord;
    std::vector<Engine::Sprite> m_spriteMap;  ///< Each named after its map model.
    Engine::ObjectRef m_btnLeftArrow;
    Engine::ObjectRef m_btnRightArrow;
    Engine::ObjectRef m_btnStart;
    Engine::ObjectRef m_giftNode;
    Engine::ObjectRef m_btnGift;
    Engine::Ref<Engine::Text> m_txtGiftDesc;
    Engine::Ref<Engine::Cue> m_CueRewardClaim;  ///< Optional; loops while the reward can be claimed.
    Engine::Ref<Engine::Cue> m_CueRewardIdle;   ///< Optional; loops while it cannot.

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    Engine::ObjectRef BtnStart() const { return m_btnStart; }
    Engine::ObjectRef BtnGift() const { return m_btnGift; }
    bool CanClaimReward() const { return m_canClaimReward; }

    void RefreshMapInfo();
    void RefreshGift();
    void OnStartClick();
    void OnGiftClick();
    void OnArrowClick(int step);

private:
    int m_maxMapIndex = 0;
    int m_currentMapIndex = 1;                            ///< The id of the map shown.
    const RewardProgress_Entity* m_rewardData = nullptr;  ///< The next reward, if one is left.
    bool m_canClaimReward = false;
};
