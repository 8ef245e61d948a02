/*
 * Fills in the marker of one reward, where a reward_card_types of 0 means a single new card and
 * any other value a pack with its own count; a claimed reward shows an icon instead of the number.
 */
#include "game/menus/enhance/UI_EnhanceRewardTip.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/data/Tables.h"

void UI_EnhanceRewardTip::Init(const RewardEnhance_Entity& reward, float x) {
    const bool isPack = reward.reward_card_types != 0;
    const bool isClaimed = GameData::IsEnhanceRewardClaimed(reward.enhance_lv);
    m_rectTransform->SetAnchoredPosition({x, m_rectTransform->AnchoredPosition().y});
    m_imgReward->sprite = isPack ? m_imgCardPack : m_imgNewCard;
    m_txtCardNum->SetText(isPack ? std::to_string(reward.reward_card_count) : "1");
    m_txtCardNum->Object().SetActive(!isClaimed);
    m_claimIcon->SetActive(isClaimed);
    m_claimFx->SetActive(false);
}
