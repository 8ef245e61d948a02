#pragma once

#include "engine/audio/AudioClip.h"

/// The clips that the game's code plays by name. All other sounds belong to cues.
struct AudioData {
    Engine::AudioClip BgmMain;
    Engine::AudioClip BgmBattle;
    Engine::AudioClip UIButton;
    Engine::AudioClip UILevelUp;
    Engine::AudioClip ui_reward_popup;
    Engine::AudioClip ui_efx_upgrade;
    Engine::AudioClip Game_Skill_Roll;
    Engine::AudioClip Game_Skill_Show;
    Engine::AudioClip Game_Skill_Select;
    Engine::AudioClip game_ui_boss;
    Engine::AudioClip game_fire_hit;
};
