/*
 * Draws a panel of cheat buttons and acts on a click in the same pass that draws the button.
 * `OnStart` turns the screen's size into the row layout and notes whether the scene is a menu.
 * `OnGui` then picks `DebugMain` or `DebugGame` by that note, and adds the left column after
 * either. Row numbers are written by hand, so a new button needs one that is still free in its
 * column.
 */
#include "game/debug/GameDebugger.h"

#include "engine/core/Screen.h"
#include "game/battle/GameSpeed.h"
#include "game/battle/LevelManager.h"
#include "game/battle/pages/View_GamePage.h"
#include "game/battle/tiles/BuildingEntity.h"
#include "game/battle/tiles/BuildingManager.h"
#include "game/battle/units/RoleEntity.h"
#include "game/battle/waves/AreaManager.h"
#include "game/battle/waves/EnemySpawnPoint.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameConfig.h"
#include "game/data/SceneNames.h"
#include "game/menus/EnhanceManager.h"
#include "game/skills/AbilityData.h"
#include "game/skills/AbilityManager.h"
#include "game/skills/AbilityManager_Base.h"
#include "game/weapons/buffs/BuffDataManager.h"
#include "orra/common/ListExtensions.h"

using namespace Engine;

namespace {

constexpr int Handout = 1000;
constexpr int FastSpeed = 3;
constexpr float StunSeconds = 1.2F;
constexpr float FieldShare = 0.3F;  ///< Of a row's width.

void StunAll() {
    const Ref<BuffData> stun = BuffDataManager::Instance().GetBuffData(BuffType::Stun);
    // The loop walks a copy of the list, so it stays valid even if a buff changes who is in
    // `enemies`.
    for (const Ref<RoleEntity>& monster : std::vector(AreaManager::Instance().EnemySpawnPoint()->enemies)) {
        if (!monster) continue;
        stun->SetTimed(StunSeconds);
        monster->ApplyBuff(nullptr, {stun});
    }
}

}  // namespace

void GameDebugger::OnStart() {
    if (GameConfig::Instance().BuildType != EBuildType::Test) SetEnabled(false);
    const Vec2 screen = Screen::Current().Size();
    // On a screen of 1000 by 2000 the right column starts at 700 and is 300 wide. Rows are 80
    // apart and 60 high, which leaves a gap of 20.
    x = 0.7F * screen.x;
    y = 0.04F * screen.y;
    width = 0.3F * screen.x;
    height = 0.03F * screen.y;
    m_isMain = SceneNames::IsMenu(Scenes::ActiveName());
}

void GameDebugger::OnGui() {
    if (!style) {
        style = Gui::ButtonStyle();
        // Scales with the screen's height: 20 at 1334 pixels, 10 at 667. The style is made once
        // and then kept.
        style->fontSize = TruncateToInt(Screen::Current().Size().y / 1334 * 20);
    }
    // A closed panel draws only this button. The closing button takes the same row, so one spot
    // toggles the panel.
    if (!OpenGM) {
        OpenGM = RowButton(3, "打开GM界面");
        return;
    }
    OpenGM = !RowButton(3, "关闭GM界面");
    if (RowButton(4, "切换语言")) {
        debugLanguage = debugLanguage == DebugLanguage::Chinese ? DebugLanguage::English : DebugLanguage::Chinese;
    }
    if (m_isMain) {
        DebugMain();
    } else {
        DebugGame();
    }
    DrawLeftGMCommand();
}

void GameDebugger::DebugMain() {
    if (RowButton(6, "加1k金币")) GameData::GoldIncrease(Handout);
    if (const auto count = NumberRow(7, cardPackNum, "开卡包")) EnhanceManager::Instance().DevOpenCardsPack(*count);
}

void GameDebugger::DebugGame() {
    // Without a click, or with text that is no number, `id` is empty and the pass goes on. Only a
    // failed `GiveSkill` skips the rows below and the left column.
    if (const auto id = NumberRow(6, skillID, "升级技能"); id && !GiveSkill(*id)) return;
    if (RowButton(7, "金钱+1000")) View_GamePage::Current().AddSiliver(Handout);
    if (RowButton(8, "失败结算")) LevelManager::Instance().OnLevelFail();
    if (RowButton(9, "胜利结算")) LevelManager::Instance().OnLevelWin();
    if (RowButton(10, "全体晕眩")) StunAll();
}

void GameDebugger::DrawLeftGMCommand() {
    if (LeftButton(4, Fmt("游戏速度 {0}", gameSpeed))) {
        gameSpeed = gameSpeed == 1 ? FastSpeed : 1;
        GameSpeed::Choose(static_cast<float>(gameSpeed));
    }
    if (LeftButton(6, "重启游戏")) Scenes::Load(Scenes::ActiveName());
}

bool GameDebugger::GiveSkill(int id) {
    const Skill_Entity* row = ListExtensions::Get(ExcelConfig::Instance().skill.Data, id);
    if (!row) return false;
    const std::optional<RoleType> hero = ParseEnum<RoleType>(row->hero);
    // A row whose hero is no `RoleType` gives nothing, yet lets the pass go on.
    if (!hero) return true;

    const Ref<BuildingEntity> tile = BuildingManager::Instance().BuildingDic().ValueOrDefault(*hero);
    if (!tile) {
        Log::Info("未找到角色 {}", row->hero);
        return false;
    }
    if (row->skill_script.empty()) Log::Info("表格的 skill_script 是空的");
    const Ref<AbilityData> skill = AbilityManager::Instance().CreateAbility(row->skill_script);
    if (!skill) {
        Log::Info("未创建技能 scriptType");
        return false;
    }

    for (const Ref<RoleEntity>& unit : tile->RoleEntites()) unit->AbilityManager()->AddAbility(skill, true);
    // Cleared only after the skill was given, so an id that failed stays in the field to be
    // corrected.
    skillID.clear();
    return true;
}

bool GameDebugger::RowButton(int row, std::string_view label) const {
    return Gui::Button({x, static_cast<float>(row) * y, width, height}, label, style.value_or(GuiStyle{}));
}

bool GameDebugger::LeftButton(int row, std::string_view label) const {
    return Gui::Button({0, static_cast<float>(row) * y, 0.5F * width, height}, label, style.value_or(GuiStyle{}));
}

std::optional<int> GameDebugger::NumberRow(int row, std::string& field, std::string_view label) const {
    const Rect fieldArea{x, static_cast<float>(row) * y, FieldShare * width, height};
    // The button takes what the field leaves: of a width of 300, the field gets 90 and the button
    // 210.
    const Rect buttonArea{x + fieldArea.width, fieldArea.y, width - fieldArea.width, height};
    field = Gui::TextField(fieldArea, field);
    return Gui::Button(buttonArea, label, style.value_or(GuiStyle{})) ? ParseInt(field) : std::nullopt;
}
