#pragma once

#include <string>

#include "corvane/pages/UIPage.h"
#include "game/battle/units/HeroStats.h"

namespace Engine {
class Cue;
class Image;
class Text;
}  // namespace Engine

/// Pauses the battle to show a hero before and after it has risen a level.
class View_RevelationSkillPage final : public Corvane::UIPage {
public:
    Engine::ObjectRef btn_Close;
    // Optional; they play while the game is paused.
    Engine::Ref<Engine::Cue> Cue_Show;
    Engine::Ref<Engine::Cue> Cue_Arrow;
    // The old level. The two `_buff` texts are optional, and never shown.
    Engine::Ref<Engine::Image> icon1;
    Engine::Ref<Engine::Text> atk1;
    Engine::Ref<Engine::Text> atk1_buff;
    Engine::Ref<Engine::Text> cd1;
    // The new level.
    Engine::Ref<Engine::Image> icon2;
    Engine::Ref<Engine::Text> atk2;
    Engine::Ref<Engine::Text> atk2_buff;
    Engine::Ref<Engine::Text> cd2;
    Engine::Ref<Engine::Text> txt_title;
    std::string title = "Hero Advancement";

    void Initialise() override {}
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    /// Opens the page for a hero that has reached level `lv`, 2 or more.
    void Init(RoleType roleType, int lv);
    static HeroStats GetData(RoleType roleType, int lv);
    void ClosePanel();
};
