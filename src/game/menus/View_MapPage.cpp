/*
 * Shows one map and one reward at a time. The map side hangs on m_currentMapIndex: the arrows step
 * it, RefreshMapInfo draws from it, and the start button passes it to GameData before the battle
 * scene loads. The gift side hangs on RefreshGift, which looks up the next reward and keeps it,
 * with whether it can be claimed, for OnGiftClick.
 */
#include "game/menus/View_MapPage.h"

#include <algorithm>

#include "corvane/CoreExtensions.h"
#include "corvane/pages/UIController.h"
#include "engine/animation/Cue.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ExcelConfig.h"
#include "game/data/NewAudioController.h"
#include "game/data/SceneNames.h"
#include "game/menus/EnhanceManager.h"
#include "game/menus/View_MainBgPage.h"
#include "orra/common/ListExtensions.h"
#include "orra/common/Tools.h"

using namespace Engine;
using namespace Orra::Common;
using Corvane::UIController;

namespace {

// Maps below the player's level count as complete. At level 3 and wave 4, with 10 waves a map, map
// 2 gives 10, map 3 gives 4 and map 4 gives 0.
int BestWaveOn(int map, int waveCount) {
    if (map < GameData::Level()) return waveCount;
    return map == GameData::Level() ? GameData::Wave() : 0;
}

bool IsReached(const RewardProgress_Entity& reward) {
    // The pairs compare the map first and the wave only on a tie: level 3, wave 1 reaches a reward
    // at 2-10, while level 2, wave 9 does not.
    return std::pair(GameData::Level(), GameData::Wave()) >= std::pair(reward.map_id, reward.wave_num);
}

}  // namespace

void View_MapPage::Initialise() {
    Tools::AddButtonEvent(m_btnLeftArrow, {this, [this] { OnArrowClick(-1); }});
    Tools::AddButtonEvent(m_btnRightArrow, {this, [this] { OnArrowClick(1); }});
    Tools::AddButtonEvent(m_btnStart, Bind<&View_MapPage::OnStartClick>(this));
    Tools::AddButtonEvent(m_btnGift, Bind<&View_MapPage::OnGiftClick>(this));

    m_maxMapIndex = static_cast<int>(ExcelConfig::Instance().map.Data.size());
    // Capped, so that a level beyond the last map still opens on a map that exists.
    m_currentMapIndex = std::min(GameData::Level(), m_maxMapIndex);
}

void View_MapPage::PlayShowAnimation() {
    RefreshMapInfo();
    RefreshGift();
    UIController::OnPageOpened(*this);
}

void View_MapPage::PlayHideAnimation() { UIController::OnPageClosed(*this); }

void View_MapPage::RefreshMapInfo() {
    const int map = m_currentMapIndex;
    const Map_Entity* row = ListExtensions::Get(ExcelConfig::Instance().map.Data, map);
    if (!row) return;

    // The list holds one entry per wave, so its length is the wave count.
    const int waveCount = static_cast<int>(Split(row->area_list, ';').size());
    m_txtMapName->SetText(Fmt("{0}.{1}", map, row->name));
    m_txtMapRecord->SetText(Fmt("Record: {0}/{1}", BestWaveOn(map, waveCount), waveCount));
    m_imgMap->sprite = Corvane::CoreExtensions::Find(
        m_spriteMap, [&](const Sprite& sprite) { return sprite.Name() == row->map_model; });
    // Map ids start at 1 and child indexes at 0. The backgrounds repeat after five, so map 6 gets
    // index 0 again, like map 1.
    UIController::GetPage<View_MainBgPage>()->RefreshBg((map - 1) % View_MainBgPage::BackgroundCount);

    // OnArrowClick does not check its range. Hiding the arrows at the first map, the last map and
    // the player's own level is what keeps the index valid.
    m_btnLeftArrow->SetActive(map > 1);
    m_btnRightArrow->SetActive(map < m_maxMapIndex && map < GameData::Level());
}

void View_MapPage::RefreshGift() {
    const auto& rewards = ExcelConfig::Instance().rewardProgress.Data;
    // Rewards are taken in order, so the next one follows the number already claimed. Null means
    // that none is left, and the gift is hidden.
    m_rewardData = ListExtensions::Get(rewards, GameData::LevelRewardClaimed() + 1);
    m_canClaimReward = m_rewardData && IsReached(*m_rewardData);
    m_giftNode->SetActive(m_rewardData != nullptr);
    if (!m_rewardData) return;

    m_txtGiftDesc->SetText(Fmt("Reach {0}-{1}", m_rewardData->map_id, m_rewardData->wave_num));
    m_btnGift->SetLocalRotation(NoRotation);
    // The other cue is stopped first, so that the two loops do not run together.
    if (const Ref<Cue> unwanted = m_canClaimReward ? m_CueRewardIdle : m_CueRewardClaim) unwanted->Stop();
    if (const Ref<Cue> wanted = m_canClaimReward ? m_CueRewardClaim : m_CueRewardIdle) wanted->Play();
}

void View_MapPage::OnGiftClick() {
    if (!m_canClaimReward) return;
    NewAudioController::ClickBtn();
    EnhanceManager::Instance().ClaimProgressReward(m_rewardData);
    // Replaces the cached reward and its flag, which still describe the one just claimed.
    RefreshGift();
}

void View_MapPage::OnStartClick() {
    NewAudioController::ClickBtn();
    GameData::SetPlayLevel(m_currentMapIndex);
    Scenes::Load(SceneNames::Game);
}

void View_MapPage::OnArrowClick(int step) {
    NewAudioController::ClickBtn();
    m_currentMapIndex += step;
    RefreshMapInfo();
}
