#pragma once

#include <string>
#include <vector>

#include "engine/animation/Motion.h"
#include "engine/core/SceneObject.h"
#include "game/data/Enhance_UpType.h"

namespace Engine {
class Image;
class Slider;
class Text;
}  // namespace Engine

struct Enhance_Entity;

/// One rung of the enhancement ladder, with the popup in which the next one is bought.
class UI_EnhanceCell : public Engine::Component {
public:
    Engine::Ref<Engine::Image> item;       ///< The kind's icon once bought,
    Engine::Ref<Engine::Image> item_grey;  ///< and until then.
    Engine::ObjectRef item_color;          ///< Its child 1 is shown once bought.
    Engine::ObjectRef UpgradeTip;
    Engine::ObjectRef UpgradePopup;
    Engine::Ref<Engine::Text> txt_name;
    Engine::Ref<Engine::Text> txt_Description;
    Engine::ObjectRef btn_Upgrade;
    Engine::Ref<Engine::Text> txt_Upgrade;
    Engine::ObjectRef btn_Upgrade_grey;
    Engine::Ref<Engine::Text> txt_Upgrade_grey;
    Engine::Ref<Engine::Slider> m_slider;  ///< The ladder's progress line through this cell.
    Engine::ObjectRef m_line;              ///< Marks the last rung bought.
    // Filled images that shade the upper and the lower half of the cell.
    Engine::Ref<Engine::Image> m_locktop;
    Engine::Ref<Engine::Image> m_lockdown;

    bool IsUpgradePopupShow() const { return UpgradePopup->IsActive(); }
    Engine::ObjectRef Item() const;
    Engine::ObjectRef BtnUpgrade() const { return btn_Upgrade; }

    /// Resets the cell, which the list recycles, for the row with id `index` + 1.
    void Initialise(int index);
    void RefreshGold();

    void ShowUpgradePopup();
    void HideUpgradePopup();
    void HideAllUpgradPopup();
    std::string GetName() const;
    std::string GetDestription() const;

    /// Buys the row, if it is the next one and the player can pay.
    void OnClickUpgrade();
    /// The marker leaves this cell,
    void PlayLevelupEffect();
    /// and arrives at this one.
    void PlayLevelupEffect2();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsNext() const;
    float ReferenceEffect() const;
    float HalfHeight() const;
    void PlaceLine(float y);
    void StopAnimating();

    int enhanceId = 0;
    int cost = 0;
    const Enhance_Entity* enhance_Entity = nullptr;
    Enhance_UpType enhance_UpType = Enhance_UpType::Player_Atk;
    std::vector<Engine::Motion> m_motions;
};
