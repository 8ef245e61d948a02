#include "playtest/BattlePlayer.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/GameSpeed.h"
#include "game/battle/LevelManager.h"
#include "game/battle/pages/SettlementPages.h"
#include "game/battle/pages/View_GamePage.h"
#include "game/battle/pages/View_RevelationSkillPage.h"
#include "game/battle/tiles/BuildingEntity.h"
#include "game/battle/tiles/BuildingManager.h"
#include "game/battle/waves/AreaManager.h"
#include "game/battle/waves/EnemySpawnPoint.h"
#include "game/data/GameData.h"
#include "game/skills/AbilityManager.h"
#include "game/skills/Item_CardSkill.h"
#include "game/skills/View_LevelUpPage.h"
#include "playtest/Placement.h"
#include "playtest/Session.h"
#include "playtest/Sight.h"

using namespace Engine;

namespace Playtest {
namespace {

// In real time.
constexpr float LongestBattleSeconds = 30 * 60;
constexpr float LongestExitSeconds = 20;
constexpr float ReadingSeconds = 1;

/// A hero level is worth this many skills.
constexpr float HeroWorth = 1.5F;
/// An offer whose best skill is worth less is rolled again.
constexpr float PoorOffer = 0.6F;
/// Game time from the start of a wave's countdown until its monsters are well on their way.
constexpr double MidWaveSeconds = 14;

int PriceOn(const SceneObject& button) { return ParseInt(button.Child(1).Get<Text>()->GetText()).value(); }

Ref<SettlementPage> ResultPage() {
    if (const auto victory = Shown<View_SettlementWinPage>()) return victory;
    return Shown<View_SettlementLosePage>();
}

/// The share that a skill seems to add to a hero's damage. A card without plain numbers is judged by its rarity.
float GainOf(const AbilityData& skill) {
    float gain = 0;
    for (const auto& [type, value] : skill.PropertyFloats()) {
        if (type == PropertyType::AtkMult) gain += value;
    }
    for (const auto& [type, value] : skill.PropertyInts()) {
        if (type == PropertyType::AttackTimesBonus || type == PropertyType::BulletPerShotBonus) gain += 0.7F;
        if (type == PropertyType::AtkCellBonus) gain += 0.4F;
    }
    return gain > 0 ? gain : 0.2F + 0.08F * static_cast<float>(skill.rarity);
}

/// A skill goes to every unit of its hero, or to all units if it has none.
float WorthOf(const AbilityData& skill) {
    int levels = 0;
    for (const auto& [hero, tile] : BuildingManager::Instance().BuildingDic()) {
        if (skill.CharacterType() == hero || skill.CharacterType() == RoleType::None) levels += tile->Level();
    }
    return GainOf(skill) * static_cast<float>(levels);
}

}  // namespace

bool BattlePlayer::IsOver() { return bool(ResultPage()); }

BattleRecord BattlePlayer::Play() {
    const Ref<BattleRecorder> recorder = SceneObject::Create("BattleRecorder").Add<BattleRecorder>();
    ActUntil(&IsOver, LongestBattleSeconds, "the end of the battle");
    m_session.Run(ReadingSeconds);
    PhotographBattle("result");
    return recorder->Record();
}

void BattlePlayer::Leave() { ActUntil(&IsInMenus, LongestExitSeconds, "the menus"); }

// Several can be open at once, after a purchase in the battle's last moment, say. The topmost comes first.
bool BattlePlayer::AnswerPopup() {
    if (const auto advancement = Shown<View_RevelationSkillPage>()) {
        m_session.Run(ReadingSeconds);
        PhotographBattle("advancement");
        m_finger.Tap(advancement->btn_Close);
    } else if (const auto offer = Shown<View_LevelUpPage>()) {
        ChooseSkill(*offer);
    } else if (const auto result = ResultPage()) {
        m_finger.Tap(result->m_btnContinue);
    } else {
        return false;
    }
    return true;
}

void BattlePlayer::ChooseSkill(const View_LevelUpPage& page) {
    if (m_habits.isNovice) return ChooseMiddleSkill(page);
    Ref<Item_CardSkill> best;
    for (const Ref<Item_CardSkill>& card : page.Cards()) {
        if (!card->Object().IsActive() || !card->card_btn->onClick) continue;  // Not offered, or not yet revealed.
        if (!best || WorthOf(*card->ShownSkill()) > WorthOf(*best->ShownSkill())) best = card;
    }
    if (!best) return;
    PhotographBattle("skills");
    if (WorthOf(*best->ShownSkill()) < PoorOffer && m_finger.Tap(page.m_btnReroll)) return;
    m_finger.Tap(best->card_btn->Object());
}

// Once every card of the offer has turned over.
void BattlePlayer::ChooseMiddleSkill(const View_LevelUpPage& page) {
    std::vector<Ref<Item_CardSkill>> offered;
    for (const Ref<Item_CardSkill>& card : page.Cards()) {
        if (!card->Object().IsActive()) continue;
        if (!card->card_btn->onClick) return;
        offered.push_back(card);
    }
    if (offered.empty()) return;
    PhotographBattle("skills");
    m_finger.Tap(offered[offered.size() / 2]->card_btn->Object());
}

void BattlePlayer::ActFreely() {
    const auto page = Shown<View_GamePage>();
    if (!page || !LevelManager::Instance().IsGameActive() || GameSpeed::IsPaused()) return;
    PhotographWave();
    if (m_habits.isNovice) {
        // Whatever lights up, Summon first.
        if (m_finger.Tap(page->BuyBtnObj()) || m_finger.Tap(page->UpgradeBtnObj())) return;
    } else {
        if (const auto swap = BestSwap(); swap && m_finger.Drag(swap->from->Object(), swap->to->Object())) return;
        if (Spend(*page)) return;
    }
    if (m_habits.usesDoubleSpeed && GameSpeed::Chosen() == 1) m_finger.Tap(page->m_btnTimeSpeed);
}

bool BattlePlayer::Spend(const View_GamePage& page) {
    const BuildingManager& board = BuildingManager::Instance();
    const bool wantsSkill = !AbilityManager::Instance().IsNoneAbility();
    const bool isHeroBetter =
        board.BuildingDic().Count() < std::min(board.MaxRoleCount(), 2) ||
        static_cast<float>(PriceOn(page.BuyBtnObj())) <= HeroWorth * static_cast<float>(PriceOn(page.UpgradeBtnObj()));
    if (!board.IsMaxLevel() && (isHeroBetter || !wantsSkill)) return m_finger.Tap(page.BuyBtnObj());
    return wantsSkill && m_finger.Tap(page.UpgradeBtnObj());
}

void BattlePlayer::PhotographWave() {
    const int wave = AreaManager::Instance().EnemySpawnPoint()->CurrentWave;
    if (std::exchange(m_wave, wave) != wave) m_waveSeenAt = m_session.GameSeconds();
    if (m_session.GameSeconds() - m_waveSeenAt >= MidWaveSeconds) PhotographBattle(Fmt("wave{:02}", wave));
}

void BattlePlayer::PhotographBattle(std::string_view moment) {
    Photograph(Fmt("map{:02}-{}", GameData::PlayLevel(), moment));
}

}  // namespace Playtest
