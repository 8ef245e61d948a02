/*
 * Presents one entry of a reward as either a card or gold, and stays hidden until the page calls
 * Show. The page reuses its cells, so each Init method sets both marks again.
 */
#include "game/menus/rewards/UI_CardRewardCell.h"

#include "engine/animation/Cue.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/CardRarity.h"
#include "game/data/GameData.h"
#include "game/data/Tables.h"
#include "game/menus/HeroCards.h"
#include "orra/common/IconManager.h"

using namespace Engine;

void UI_CardRewardCell::InitCard(int heroId, int count, bool isNewHero) {
    const CardSaveData* card = HeroCards::Saved(heroId);
    // Without a saved card the cell keeps its former contents.
    if (!card) return;
    m_txtNum->SetText(Fmt("x{0}", count));
    // The caller's flag alone is not enough: the saved card must still count as new, otherwise the
    // entry is marked as copies.
    const bool isNew = isNewHero && card->isNew;
    m_goNew->SetActive(isNew);
    m_goChip->SetActive(!isNew);

    const Hero_Entity* hero = HeroCards::Row(heroId);
    if (!hero) return;
    const auto& pictures = IconManager::Instance().CharacterRectCardIconDic;
    // A missing picture leaves the current sprite in place.
    if (const Sprite* picture = pictures.Find(hero->role_type + "_Character")) m_imgReward->sprite = *picture;
    if (const Sprite background = HeroCards::RarityBackground(hero->rarity)) m_imgRarityBg->sprite = background;
}

void UI_CardRewardCell::InitGold(int amount) {
    m_goChip->SetActive(false);
    m_goNew->SetActive(false);
    m_imgRarityBg->sprite = HeroCards::RarityBackground(static_cast<int>(CardRarity::RewardCardWhite));
    m_txtNum->SetText(Fmt("x{0}", amount));
    m_imgReward->sprite = m_iconGold;
}

void UI_CardRewardCell::Show() {
    Object().SetActive(true);
    if (m_CueShow) m_CueShow->Play();
}
