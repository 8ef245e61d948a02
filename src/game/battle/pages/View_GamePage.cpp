/*
 * Runs the battle's silver and draws the battle's state. Silver comes in through `AddSiliver` and
 * goes out through `Pay`; both end in `RefreshSiliver`, which redraws the buttons and may start a
 * guide. Heroes and skills each have their own price and `Cost` row, which move on with each
 * purchase. The other methods show what they are told about waves, bosses and the crystal. Delays
 * run on game time, except for the boss warning, which holds the game.
 */
#include "game/battle/pages/View_GamePage.h"

#include <algorithm>

#include "corvane/pages/UIController.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/Feedback.h"
#include "game/battle/GameSpeed.h"
#include "game/battle/LevelManager.h"
#include "game/battle/RequireRow.h"
#include "game/battle/tiles/BuildingManager.h"
#include "game/battle/units/RoleEntity.h"
#include "game/data/BaseData.h"
#include "game/data/DataConfig.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/data/NewAudioController.h"
#include "game/guides/GuideManager.h"
#include "game/menus/settings/View_SettingPage.h"
#include "game/skills/AbilityManager.h"
#include "orra/common/MonoExtensions.h"
#include "orra/common/Tools.h"
#include "orra/event/EventName.h"
#include "orra/event/EventSystem.h"

using namespace Engine;
using namespace Orra::Common;
using Corvane::UIController;

namespace {

constexpr float BossTipSeconds = 2;
constexpr float SpeedTipSeconds = 2;
/// From the damage number to the new life.
constexpr float LifeDelaySeconds = 0.5F;

/// Past the table's last row the price stays at `last`.
int PriceAt(int step, int Cost_Entity::*column, int last) {
    // `Pay` passes the price just paid as `last`, so once the rows run out each purchase costs as
    // much as the one before.
    const Cost_Entity* row = ListExtensions::Get(ExcelConfig::Instance().cost.Data, step);
    return row ? row->*column : last;
}

void ShowNumber(Text& text, int number) { text.SetText(Fmt("{0}", number)); }

// Exactly one of the twins is active at a time.
void ShowOffer(const Button& button, SceneObject& greyed, bool isAffordable) {
    button.Object().SetActive(isAffordable);
    greyed.SetActive(!isAffordable);
}

}  // namespace

View_GamePage& View_GamePage::Current() { return *UIController::GetPage<View_GamePage>(); }

SceneObject& View_GamePage::BuyBtnObj() const { return m_buyBtnObj->Object(); }
SceneObject& View_GamePage::UpgradeBtnObj() const { return m_upgradeBtnObj->Object(); }

void View_GamePage::Initialise() {
    Tools::AddButtonEvent(m_btnTimeSpeed, Bind<&View_GamePage::OnTimeSpeedClick>(this));
    Tools::AddButtonEvent(m_btnStop, Bind<&View_GamePage::OnStopClick>(this));
    m_buyBtnObj->onClick.Add(Bind<&View_GamePage::OnBuyClick>(this));
    m_upgradeBtnObj->onClick.Add(Bind<&View_GamePage::OnPurchaseClick>(this));
    ShowSpeed();

    // Both prices have to be known before `InitSiliver`, which draws them and compares the silver
    // with the hero's price.
    buyCost = PriceAt(buyCostLevel, &Cost_Entity::buy_hero, buyCost);
    upgradeCost = PriceAt(upgradeCostLevel, &Cost_Entity::buy_card, upgradeCost);
    InitSiliver(static_cast<float>(RequireRow(ExcelConfig::Instance().map, GameData::PlayLevel()).start_coin));
}

void View_GamePage::PlayShowAnimation() {
    using namespace Orra::Event;
    EventSystem::AddListener(EventName::OnSilverChanged, Bind<&View_GamePage::RefreshSiliver>(this));
    UIController::OnPageOpened(*this);
}

void View_GamePage::PlayHideAnimation() { UIController::OnPageClosed(*this); }

// Silver

bool View_GamePage::CanAfford(int price) const { return m_siliverCount >= static_cast<float>(price); }

// Upgrade starts greyed whatever the silver: there is no skill to offer before the first hero.
void View_GamePage::InitSiliver(float count) {
    m_siliverCount = count;
    // Prices are whole numbers, so cutting the fraction off keeps the display in line with
    // `CanAfford`: 9.9 silver shows as 9, and a price of 10 is refused.
    ShowNumber(*m_txtCoin, TruncateToInt(m_siliverCount));
    ShowOffer(*m_buyBtnObj, *m_buyBtnGrey, CanAfford(buyCost));
    ShowOffer(*m_upgradeBtnObj, *m_upgradeBtnGrey, false);
    m_upgradeBtnMax->SetActive(false);
    RefreshButtonPrice();
}

void View_GamePage::AddSiliver(float count) {
    m_siliverCount += count;
    RefreshSiliver();
}

void View_GamePage::RefreshSiliver() {
    StartDueGuide();
    ShowNumber(*m_txtCoin, TruncateToInt(m_siliverCount));
    // The sign is only switched on here; no later refresh takes it away.
    if (BuildingManager::Instance().IsMaxLevel()) m_buyBtnMax->SetActive(true);
    ShowOffer(*m_buyBtnObj, *m_buyBtnGrey, CanAfford(buyCost));
    // While the first skill is still unsold, having no ability to offer can simply mean that there
    // is no hero yet, so the max sign waits until `upgradeCostLevel` has passed 1.
    m_upgradeBtnMax->SetActive(upgradeCostLevel > 1 && AbilityManager::Instance().IsNoneAbility());
    // Silver alone lights this button. Whether a skill is left is checked on the click, by
    // `CanUpgrade`.
    ShowOffer(*m_upgradeBtnObj, *m_upgradeBtnGrey, CanAfford(upgradeCost));
}

// Each guide waits for its purchase, so it starts only where that purchase can be made.
void View_GamePage::StartDueGuide() const {
    if (!LevelManager::Instance().IsGameActive()) return;
    const BuildingManager& tiles = BuildingManager::Instance();
    // The second purchase needs exactly one entry among the tiles and room for more. If both
    // guides are due, this one goes first and the other waits for a later refresh.
    if (!GameData::IsGuideFinished(GuideType::SecondBuy) && tiles.BuildingDic().Count() == 1 &&
        tiles.MaxRoleCount() > 1 && CanAfford(buyCost)) {
        GuideManager::Instance().OnSecondBuy();
    } else if (!GameData::IsGuideFinished(GuideType::FirstUpgrade) && CanUpgrade()) {
        GuideManager::Instance().OnFirstUpgrade();
    }
}

bool View_GamePage::CanUpgrade() const { return CanAfford(upgradeCost) && !AbilityManager::Instance().IsNoneAbility(); }

void View_GamePage::RefreshButtonPrice() {
    const auto show = [](const SceneObject& button, int price) { ShowNumber(*button.Child(1).Get<Text>(), price); };
    show(BuyBtnObj(), buyCost);
    show(*m_buyBtnGrey, buyCost);
    show(UpgradeBtnObj(), upgradeCost);
    show(*m_upgradeBtnGrey, upgradeCost);
}

// `price` and `step` refer to the page's own fields. Paying 20 at step 1 takes 20 silver, moves
// the step to 2 and reads the price in row 2. The new price has to be in place before the refresh,
// which compares the remaining silver with it. Callers check beforehand that the silver is enough.
void View_GamePage::Pay(int& price, int& step, int Cost_Entity::*column) {
    m_siliverCount -= static_cast<float>(price);
    price = PriceAt(++step, column, price);
    RefreshSiliver();
    RefreshButtonPrice();
}

// Buttons

void View_GamePage::OnBuyClick() {
    if (BuildingManager::Instance().IsMaxLevel() || !CanAfford(buyCost)) return;
    NewAudioController::ClickBtn();
    // The tiles change before the payment, so that the refresh inside `Pay` already sees the new
    // state when it decides on the max sign and the guides.
    BuildingManager::Instance().LevelUp();
    Pay(buyCost, buyCostLevel, &Cost_Entity::buy_hero);
}

void View_GamePage::OnPurchaseClick() {
    NewAudioController::ClickBtn();
    if (!CanUpgrade()) return;
    AbilityManager::Instance().ShowAbilities();
    Pay(upgradeCost, upgradeCostLevel, &Cost_Entity::buy_card);
}

void View_GamePage::OnTimeSpeedClick() {
    NewAudioController::ClickBtn();
    if (Time::Scale() != GameSpeed::Chosen()) return;  // Something is holding the game back.

    // Any speed other than 1 falls back to 1. From 1 the speed doubles if the unlock level is
    // reached; otherwise the tip appears, and clicks while it is up start no second timer.
    if (GameSpeed::Chosen() != 1) {
        GameSpeed::Choose(1);
    } else if (GameData::Level() >= BaseData::TimeSpeedTipUnlockLevel) {
        GameSpeed::Choose(2);
    } else if (!m_timeSpeedTip->IsActive()) {
        m_timeSpeedTip->SetActive(true);
        MonoExtensions::Delay(*this, SpeedTipSeconds, [this] { m_timeSpeedTip->SetActive(false); });
    }
    ShowSpeed();
}

void View_GamePage::ShowSpeed() { m_txtTimeSpeed->SetText(Fmt("x{0}", RoundToInt(GameSpeed::Chosen()))); }

void View_GamePage::OnStopClick() {
    NewAudioController::ClickBtn();
    UIController::ShowPage<View_SettingPage>();
}

// Waves and bosses

void View_GamePage::UpdateWaveInfo(int current, int total) { m_txtWave->SetText(Fmt("wave {0}/{1}", current, total)); }

void View_GamePage::ShowBossTip() {
    NewAudioController::PlayUI(DataConfig::AudioData().game_ui_boss);
    // Another boss during the warning repeats the sound but not the hold, so each hold here is
    // matched by one release.
    if (m_objBossTip->IsActive()) return;

    GameSpeed::Hold(*this);
    m_objBossTip->SetActive(true);
    Feedback::Play(m_CueBossTipShow);
    // Game time stands still during the hold, so a delay that followed it would never end and the
    // battle would stay paused.
    MonoExtensions::DelayNoTimeScale(*this, BossTipSeconds, [this] {
        m_objBossTip->SetActive(false);
        GameSpeed::Release(*this);
    });
}

void View_GamePage::ShowBossInfo(RoleEntity& boss) {
    bossEntity = boss;
    m_objBoss->SetActive(true);
}

void View_GamePage::UpdateBossHealth(RoleEntity& boss, float ratio) {
    if (bossEntity == boss) m_sliderBoss->SetValue(ratio);
}

void View_GamePage::HideBossTip(RoleEntity& boss) {
    if (bossEntity != boss) return;
    bossEntity = nullptr;
    m_objBoss->SetActive(false);
}

void View_GamePage::InitBossHealth(float max) {
    // `RefreshBossHealth` divides by this, so it has to be above zero and set before the first
    // refresh.
    m_bossMaxHealth = max;
    m_sliderBossHealth->Object().SetActive(true);
    RefreshBossHealth(max);
}

void View_GamePage::RefreshBossHealth(float health) {
    // An empty bar is hidden, and a later positive value does not bring it back; only
    // `InitBossHealth` does.
    if (health <= 0) {
        health = 0;
        m_sliderBossHealth->Object().SetActive(false);
    }
    m_sliderBossHealth->SetValue(health / m_bossMaxHealth);
    m_txtBossHealth->SetText(Fmt("{0:.0f}", health));
}

// The crystal

void View_GamePage::RefreshBaseHealth(int current, int max) {
    lastHealth = max;
    ShowNumber(*m_txtBaseHealth, current);
}

void View_GamePage::TakeDamage(int current) {
    // `std::exchange` stores the new life and returns the old one: a fall from 20 to 17 shows -3
    // and leaves 17 as the start of the next loss.
    ShowNumber(*m_txtDamage, current - std::exchange(lastHealth, current));
    Feedback::Replay(m_damageFeedback);
    // Each delay keeps its own copy of `current`, so quick hits to 17 and then 15 show both
    // numbers in turn.
    MonoExtensions::Delay(*this, LifeDelaySeconds, [this, current] { ShowNumber(*m_txtBaseHealth, current); });
}
