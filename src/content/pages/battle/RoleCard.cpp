/*
 * Builds the card that shows one hero's portrait, name, level, description and three stats, and
 * returns its `UI_GameRoleCard` with every reference set. The texts start blank and the card
 * inactive, so it has to be filled and then activated, which also plays its slide.
 */
#include "content/pages/battle/RoleCard.h"

#include "content/ui/Pages.h"
#include "game/battle/pages/UI_GameRoleCard.h"

using namespace Engine;

namespace Content {

using namespace Ui;

UI_GameRoleCard& AddRoleCard(SceneObject& page) {
    // Spans 16 to 328 units above the bottom edge, inside the 330 that the battle screen takes.
    SceneObject& sheet = Panel(page, "RoleCard", "panel_cream", At(Anchor::Bottom, {0, 172}, {1040, 312})).Object();
    auto& card = sheet.Add<UI_GameRoleCard>();

    card.cardBgLv = {Sprite("RewardCardBule"), Sprite("RewardCardPurple"), Sprite("RewardCardYellow")};
    // Starts with the first of the three level backings.
    card.m_cardBg = Panel(sheet, "Backing", "RewardCardBule", At(Anchor::Left, {152, 6}, {244, 250}));
    card.m_icon = Icon(card.m_cardBg->Object(), "Portrait", {}, Fill({6, 2, 6, 14}));

    SceneObject& words = Node(sheet, "Words", Fill({300, 24, 36, 36}));
    card.m_name = Label(words, "Name", "", At(Anchor::TopLeft, {250, -38}, {500, 76}), Heavy(62, Anchor::Left));
    card.m_level = Label(words, "Level", "", At(Anchor::TopRight, {-90, -38}, {180, 76}), Heavy(54, Anchor::Right),
                         Palette::Yellow);
    card.m_desc = Label(words, "Description", "", Band(Anchor::Centre, 3, 92), Prose(38, Anchor::Left));

    // Stats are 200 wide with centres 240 apart, which leaves 40 between them.
    const auto stat = [&words](std::string name, const std::string& icon, float x) -> Text& {
        return Counter(words, std::move(name), icon, At(Anchor::Bottom, {x, 38}, {200, 62}));
    };
    card.m_atk = stat("Attack", "icon_sword", -232);
    card.m_cd = stat("Cooldown", "icon_clock", 8);
    card.m_atkRange = stat("Range", "icon_range", 248);

    // Slides up from 200 units below each time the card is enabled.
    AddCue(sheet, {Track::Move(sheet, Axis::Up, Ramp(-200, 0, 0.14F, Easing::Out))}).playOnEnable = true;
    sheet.SetActive(false);
    return card;
}

}  // namespace Content
