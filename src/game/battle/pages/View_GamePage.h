#pragma once

#include <vector>

#include "corvane/pages/UIPage.h"
#include "engine/core/SceneObject.h"

namespace Engine {
class Button;
class Cue;
class Slider;
class Text;
}  // namespace Engine

class RoleEntity;
class UI_GameRoleCard;
struct Cost_Entity;

/// The battle screen. It holds the battle's silver and sells heroes and skills for it.
class View_GamePage final : public Corvane::UIPage {
public:
    Engine::Ref<Engine::Text> m_txtLevelTitle;  ///< Optional.
    Engine::Ref<Engine::Text> m_txtCoin;
    Engine::ObjectRef m_btnStop;
    Engine::ObjectRef m_btnTimeSpeed;
    Engine::ObjectRef m_timeSpeedTip;  ///< Says that double speed is still locked.
    Engine::Ref<Engine::Text> m_txtTimeSpeed;
    Engine::Ref<Engine::Text> m_txtBaseHealth;
    Engine::Ref<Engine::Text> m_txtDamage;
    Engine::Ref<Engine::Cue> m_damageFeedback;  ///< Optional.
    Engine::Ref<UI_GameRoleCard> m_roleCard;
    Engine::ObjectRef m_objWave;  ///< Optional.
    Engine::Ref<Engine::Text> m_txtWave;
    Engine::ObjectRef m_objBoss;  ///< The boss bar.
    Engine::Ref<Engine::Slider> m_sliderBoss;
    Engine::ObjectRef m_objBossTip;             ///< The boss warning.
    Engine::Ref<Engine::Cue> m_CueBossTipShow;  ///< Optional; it plays while the game is paused.
    // A second boss bar, which only `InitBossHealth` and `RefreshBossHealth` need.
    Engine::Ref<Engine::Slider> m_sliderBossHealth;
    Engine::Ref<Engine::Text> m_txtBossHealth;
    std::vector<Engine::ObjectRef> m_objBossGroups;
    // Each button and its greyed twin show the price on their second child. A max sign covers both.
    Engine::Ref<Engine::Button> m_buyBtnObj;
    Engine::ObjectRef m_buyBtnGrey;
    Engine::ObjectRef m_buyBtnMax;
    Engine::Ref<Engine::Button> m_upgradeBtnObj;
    Engine::ObjectRef m_upgradeBtnGrey;
    Engine::ObjectRef m_upgradeBtnMax;

    float m_siliverCount = 0;  ///< Call `RefreshSiliver` after changing it.

    /// The battle scene's page.
    static View_GamePage& Current();

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void AddSiliver(float count);
    /// Redraws the silver and the buttons, and starts a guide if the silver now pays for its purchase.
    void RefreshSiliver();
    void UpdateWaveInfo(int current, int total);

    /// Pauses the battle for a warning of two seconds.
    void ShowBossTip();
    /// Gives the boss bar to this boss; the next two ignore any other.
    void ShowBossInfo(RoleEntity& boss);
    void UpdateBossHealth(RoleEntity& boss, float ratio);
    void HideBossTip(RoleEntity& boss);
    void InitBossHealth(float max);
    void RefreshBossHealth(float health);

    void RefreshBaseHealth(int current, int max);
    /// Shows the crystal's loss at once, and its new life a moment later.
    void TakeDamage(int current);

    Engine::SceneObject& BuyBtnObj() const;
    Engine::SceneObject& UpgradeBtnObj() const;
    UI_GameRoleCard& RoleCard() const { return *m_roleCard; }

    // The buttons' handlers.
    void OnBuyClick();
    void OnPurchaseClick();
    void OnTimeSpeedClick();
    void OnStopClick();

private:
    bool CanAfford(int price) const;
    bool CanUpgrade() const;
    /// Takes a price, and moves it on to the next row of its column in the `Cost` table.
    void Pay(int& price, int& step, int Cost_Entity::*column);
    void InitSiliver(float count);
    void RefreshButtonPrice();
    void StartDueGuide() const;
    void ShowSpeed();

    int m_maxWave = 0;
    float m_oldValue = 0;
    float m_bossMaxHealth = 0;
    int buyCostLevel = 1;  ///< The `Cost` row of the next hero purchase.
    int buyCost = 0;
    int upgradeCostLevel = 1;  ///< The `Cost` row of the next skill.
    int upgradeCost = 0;
    Engine::Ref<RoleEntity> bossEntity;
    int lastHealth = 0;
};
