/*
 * Leads the game through its pages, maps and heroes, and hands each stop to `m_visit` under a
 * name, with the controls that a guide highlights there. Some visits start from a fresh save;
 * others go on from the screen on which the one before them ended, so their order matters. A
 * `Player` does the acting where a battle or a guide must be got through, and `Tap` and `Await` do
 * the single steps. Whatever fails to appear in time ends the tour through `GiveUp`.
 */
#include "playtest/Tour.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/LoadingScene.h"
#include "game/battle/GameSpeed.h"
#include "game/battle/PlayerBase.h"
#include "game/battle/pages/SettlementPages.h"
#include "game/battle/pages/View_GamePage.h"
#include "game/battle/pages/View_RevelationSkillPage.h"
#include "game/battle/tiles/BuildingEntity.h"
#include "game/battle/tiles/BuildingManager.h"
#include "game/battle/units/RoleEntity.h"
#include "game/battle/waves/AreaManager.h"
#include "game/battle/waves/EnemySpawnPoint.h"
#include "game/data/ConstStrings.h"
#include "game/data/GameData.h"
#include "game/data/Tables.h"
#include "game/guides/TutorialMask.h"
#include "game/guides/View_TutorialPage.h"
#include "game/menus/EnhanceManager.h"
#include "game/menus/View_ComicPage.h"
#include "game/menus/View_MapPage.h"
#include "game/menus/View_ShellPage.h"
#include "game/menus/cards/UI_CardCatalogCell.h"
#include "game/menus/cards/UI_CardCatalogPopup.h"
#include "game/menus/cards/View_CardCatalogPage.h"
#include "game/menus/enhance/EnhanceLadder.h"
#include "game/menus/enhance/UI_EnhanceCell.h"
#include "game/menus/enhance/View_EnhancePage.h"
#include "game/menus/rewards/View_HeroUnlockPage.h"
#include "game/menus/rewards/View_RewardPage.h"
#include "game/menus/settings/View_SettingPage.h"
#include "game/skills/Item_CardSkill.h"
#include "game/skills/View_LevelUpPage.h"
#include "playtest/BattlePlayer.h"
#include "playtest/MenuPlayer.h"
#include "playtest/PreparedSave.h"
#include "playtest/Session.h"
#include "playtest/Sight.h"

using namespace Engine;
using Corvane::UIController;

namespace Playtest {
namespace {

// In real time.
constexpr float LongestWaitSeconds = 10;
// Twenty minutes of real time, for waits in which a battle has to be played out.
constexpr float LongestBattleSeconds = 20 * 60;
constexpr float LongestAmbushSeconds = 60;

/// Winning it brings a reward, and a hero for whom the deck has no room.
constexpr int ShowMap = 4;
/// Its tiles stand apart on open ground, none hiding another.
constexpr int HeroMap = 8;
constexpr float GiftOfSilver = 1000;
// Takes no pictures of its own, since the tour reports its stops through `m_visit`.
constexpr Habits Companion{.takesPictures = false};

template <class Page>
Page& PageOf() {
    // Does not ask whether the page is displayed, so the caller must know that the scene has it.
    return *UIController::GetPage<Page>();
}

template <class Page>
bool IsShown() {
    return bool(Shown<Page>());
}

ObjectRef Tab(int tab) { return PageOf<View_ShellPage>().Btns().at(static_cast<std::size_t>(tab)); }

// Valid in a battle only, since it goes through the `AreaManager` of the board.
const EnemySpawnPoint& Spawner() { return *AreaManager::Instance().EnemySpawnPoint(); }

/// Each map takes up the table of heroes where the one before it left off.
std::vector<RoleType> DeckFor(int map) {
    const std::vector<Hero_Entity>& heroes = Tables::Current().hero.Data;
    std::vector<RoleType> deck;
    // A table shorter than a deck gives a shorter deck. Wrapping round would otherwise bring a
    // hero twice, which `PrepareSave` refuses.
    for (std::size_t slot = 0; slot < std::min<std::size_t>(EnhanceManager::DeckSize, heroes.size()); ++slot) {
        deck.push_back(static_cast<RoleType>(heroes[((map - 1) * 3 + slot) % heroes.size()].id));
    }
    return deck;
}

/// Whether that many tiles have monsters in their range, with nothing in front of the battle.
bool IsFightOn(int tiles) {
    constexpr int Crowd = 4;
    int fighting = 0;
    for (const auto& [hero, tile] : BuildingManager::Instance().BuildingDic()) fighting += tile->GetTarget() ? 1 : 0;
    // The crowd is asked for even when `tiles` is 0, so four monsters must be about in any case.
    return !GameSpeed::IsPaused() && fighting >= tiles && std::ssize(Spawner().enemies) >= Crowd;
}

/// Whether a guide's finger and square stand on the control, with no dialogue before them.
bool IsPointedAt(const ObjectRef& control) {
    const auto overlay = Shown<View_TutorialPage>();
    if (!overlay || overlay->IsWaitDialogue() || !overlay->m_guideFingers->IsActiveInTree() || !control) return false;
    const Image& square = *overlay->m_tutorialMask->maskImage;
    constexpr float Pixel = 1;
    // The centres must lie less than a pixel apart, so a square that is still some way off its
    // control does not count yet.
    return square.IsShown() && Distance(square.Rectangle().ScreenRect().Centre(),
                                        control->Get<RectTransform>()->ScreenRect().Centre()) < Pixel;
}

enum class MenuGuides { Due, Behind };

/// The menus of a player who has come as far as the map. With the menu guides due, it is the guides' save: the
/// gift for the maps before it is still to be claimed, and only the guides of the battle are behind the player.
void OpenMenusAt(Session& session, int map, MenuGuides guides = MenuGuides::Due) {
    session.Reinstall();
    const bool areDue = guides == MenuGuides::Due;
    // Gold and cards are left unspent, because the visits that follow buy a rung or wait for a
    // guide to ask for one.
    PrepareSave({.map = map, .isUpgraded = false, .areGuidesFinished = !areDue});
    if (areDue) {
        // `PrepareSave` has claimed the rewards while it won the earlier maps. Setting the mark
        // back to 0 makes them due again, and `Init` is called so that `GameData` takes up the
        // stored value.
        SaveStore::Current().Save(ConstStrings::LevelRewardClaimed, 0);
        GameData::Init();
        for (const GuideType guide : {GuideType::FirstBuy, GuideType::SecondBuy, GuideType::FirstUpgrade}) {
            GameData::FinishGuide(guide);
        }
    }
    Scenes::Load(SceneNames::Main);
    session.Step();
    session.Step();  // A scene sets itself up in its first frame.
}

Ref<UI_EnhanceCell> FirstRung() { return PageOf<View_EnhancePage>().FirstCell(); }

/// What a player taps to open a rung's popup.
ObjectRef MedalOf(const UI_EnhanceCell& rung) {
    return rung.item->Object().IsActive() ? rung.item->Object() : rung.item_grey->Object();
}

/// The rung whose medal is the highest on the screen that a finger can reach.
Ref<UI_EnhanceCell> TopmostRung() {
    const RecyclingList& ladder = *PageOf<View_EnhancePage>().mListView;
    Ref<UI_EnhanceCell> topmost;
    float highest = 0;
    for (int index = 0; index < ladder.ItemCount(); ++index) {
        const ObjectRef item = ladder.ShownItem(index);
        // The list may have no item for an index, and such a rung is passed over, as is one whose
        // medal is covered.
        const auto rung = item ? item->Get<UI_EnhanceCell>() : nullptr;
        const auto point = rung ? Finger::Reach(MedalOf(*rung)) : std::nullopt;
        // A greater y is higher up. Of two medals at the same height the first one found stays.
        if (point && (!topmost || point->y > highest)) std::tie(topmost, highest) = std::pair(rung, point->y);
    }
    return topmost;
}

}  // namespace

// The first three visits share one battle on a new save. `VisitBattlePages` then wins a battle
// whose aftermath `VisitMenus`, `VisitCatalogue`, `VisitLadder`, `VisitTopRung` and `VisitDefeat`
// walk through in turn. The last three prepare saves of their own, so they depend on none of the
// others.
void Tour::VisitPages() {
    VisitFirstStart();
    VisitDrag();
    VisitBattleGuides();
    VisitFirstBoss();
    VisitBattlePages();
    VisitMenus();
    VisitCatalogue();
    VisitLadder();
    VisitTopRung();
    VisitDefeat();
    VisitLockedHeroes();
    VisitLadderAfterFirstPurchase();
    VisitMenuGuides();
}

void Tour::VisitMaps() {
    for (int map = 1; map <= std::ssize(Tables::Current().map.Data); ++map) VisitMap(map);
}

void Tour::VisitHeroes() {
    std::vector<RoleType> heroes;
    for (const Hero_Entity& row : Tables::Current().hero.Data) heroes.push_back(static_cast<RoleType>(row.id));
    for (auto first = heroes.begin(); first < heroes.end(); first += EnhanceManager::DeckSize) {
        VisitHeroes({first, std::min(first + EnhanceManager::DeckSize, heroes.end())});
    }
}

void Tour::VisitFirstStart() {
    m_session.Reinstall();
    // Loads the scene itself instead of calling `Launch`, which would return only after the
    // loading bar is gone.
    Scenes::Load(SceneNames::Start);
    m_session.Step();
    Await([] { return Scenes::FindFirst<LoadingScene>()->m_slider->Value() > 0.4F; }, "the loading bar");
    m_visit("start", {});

    Await(IsShown<View_TutorialPage>, "the first guide");
    const View_TutorialPage& guide = PageOf<View_TutorialPage>();
    BattlePlayer player(m_session, Companion);
    Stop("guide-dialogue");
    StopAtHighlight(player, "guide-tap", [] { return Highlighted{View_GamePage::Current().BuyBtnObj()}; });
    // The player taps the button that the guide points at, and stops as soon as the next dialogue
    // stands there.
    player.ActUntil([&] { return guide.IsWaitDialogue(); }, LongestWaitSeconds, "the second dialogue");
    // One look, which taps that dialogue. From here on the player must not act, because it would
    // carry out the drag that the hand shows, and `VisitDrag` needs that still to be done.
    player.Act();
    Await([&] { return guide.DragFinger()->IsActive(); }, "the dragging hand");
    Stop("guide-drag", 0.5F);
}

void Tour::VisitDrag() {
    const BuildingManager& board = BuildingManager::Instance();
    // Both places are kept as points on the screen, since the drag changes which of the two tiles
    // is empty.
    const auto from = Finger::Reach(board.BuildingDic().At(RoleType::Archer)->Object());
    const auto to = Finger::Reach(board.EmptyBuildings().front()->Object());
    // `GiveUp` does not return, so both points hold a value below.
    if (!from || !to) m_session.GiveUp("the first two tiles are out of reach");
    m_finger.DragAlong(*from, *to);
    Await([] { return !IsGuideRunning(); }, "the end of the first guide");
    Stop("countdown");

    // The hero now stands at `to`. The finger stays down through the next two stops, as what they
    // show belongs to a tile that is held.
    m_finger.Press(*to);
    Stop("role-card");
    m_finger.MoveTo((*from + *to) * 0.5F);
    // Goes by way of the middle, so that the drag passes through a point between the tiles before
    // it reaches the empty one.
    m_finger.MoveTo(*from);
    Stop("drag-preview");
    m_finger.Release(*from);
}

void Tour::VisitBattleGuides() {
    BattlePlayer player(m_session, Companion);
    StopAtHighlight(player, "guide-second-buy", [] { return Highlighted{View_GamePage::Current().BuyBtnObj()}; });
    StopAtHighlight(player, "guide-upgrade", [] { return Highlighted{View_GamePage::Current().UpgradeBtnObj()}; });
}

void Tour::VisitMenuGuides() {
    const auto start = [] { return Highlighted{PageOf<View_MapPage>().BtnStart()}; };
    // The inner function keeps its own copy of the number, because it is called after the outer
    // one has returned.
    const auto tab = [](int tab) { return [tab] { return Highlighted{Tab(tab)}; }; };

    OpenMenusAt(m_session, 2);
    MenuPlayer player(m_session, Companion);
    StopAtHighlight(player, "guide-new-hero", start);

    OpenMenusAt(m_session, 3);
    StopAtHighlight(player, "guide-gift", [] {
        const auto& page = PageOf<View_MapPage>();
        // The first entry is the control that the guide must point at; the second is merely passed
        // on to `m_visit`.
        return Highlighted{page.BtnGift(), page.m_txtGiftDesc->Object()};
    });
    StopAtHighlight(player, "guide-enhance-tab", tab(View_ShellPage::EnhanceTab));
    StopAtHighlight(player, "guide-rung",
                    [] { return FirstRung() ? Highlighted{FirstRung()->item_color} : Highlighted{}; });
    StopAtHighlight(player, "guide-rung-buy",
                    [] { return FirstRung() ? Highlighted{FirstRung()->BtnUpgrade()} : Highlighted{}; });
    StopAtHighlight(player, "guide-map-tab", tab(View_ShellPage::MapTab));

    OpenMenusAt(m_session, 5);
    // Takes the getter instead of the cell, so that the card is looked up afresh at each check and
    // may be missing at first.
    const auto card = [](Ref<UI_CardCatalogCell> (View_CardCatalogPage::*find)() const) {
        return [find] {
            const auto cell = (PageOf<View_CardCatalogPage>().*find)();
            return cell ? Highlighted{cell->BtnShowPopup(), cell->m_imgRarityBg->Object()} : Highlighted{};
        };
    };
    StopAtHighlight(player, "guide-catalogue-tab", tab(View_ShellPage::CatalogTab));
    StopAtHighlight(player, "guide-new-card", card(&View_CardCatalogPage::IceCard));
    StopAtHighlight(player, "guide-equip", [] {
        const auto cell = PageOf<View_CardCatalogPage>().IceCard();
        return cell ? Highlighted{cell->EquipBtn()} : Highlighted{};
    });
    StopAtHighlight(player, "guide-replaced-card", card(&View_CardCatalogPage::ArcherCard));
    StopAtHighlight(player, "guide-last-start", start);
}

void Tour::VisitFirstBoss() {
    // Plays map after map until a boss is announced. A battle that ends without one leads to the
    // next map, and past the last map `PrepareSave` throws.
    for (int map = 1; !IsBossAnnounced(); ++map) {
        m_session.Reinstall();
        OpenBattle(m_session, {.map = map});
        const auto isDone = [] { return IsBossAnnounced() || BattlePlayer::IsOver(); };
        BattlePlayer(m_session, Companion).ActUntil(isDone, LongestBattleSeconds, "a boss");
    }
    Stop("boss-warning", 0.3F);
    Await([] { return !IsBossAnnounced(); }, "the end of the boss warning");
    Stop("boss", 1);
}

void Tour::VisitBattlePages() {
    m_session.Reinstall();
    OpenBattle(m_session, {.map = ShowMap});
    BattlePlayer player(m_session, Companion);
    const auto playUntil = [&](const std::function<bool()>& done, std::string_view goal) {
        player.ActUntil(done, LongestBattleSeconds, goal);
    };

    // Meant to make the win sure, as the visits after this one start from a victory.
    View_GamePage::Current().AddSiliver(GiftOfSilver);
    playUntil(IsShown<View_LevelUpPage>, "an offer of skills");
    Stop("skill-cards", 1.5F);
    // Waits until no offer of skills is displayed along with the page, so that the two do not
    // appear in one stop.
    playUntil([] { return IsShown<View_RevelationSkillPage>() && !IsShown<View_LevelUpPage>(); }, "an advancement");
    Stop("advancement");
    playUntil(&BattlePlayer::IsOver, "the end of the battle");
    // `IsOver` says nothing about who has won, so the page has to tell.
    if (!IsShown<View_SettlementWinPage>()) m_session.GiveUp("the battle is lost in spite of the silver");
    Stop("victory");
    player.Leave();
}

void Tour::VisitMenus() {
    // Starts where `Leave` has ended, on the page for the hero that the victory has unlocked. It
    // must be closed before the map page can be used.
    Stop("hero-unlock");
    Tap(PageOf<View_HeroUnlockPage>().m_btnCloseBg);
    Stop("map-page");
    Tap(PageOf<View_MapPage>().BtnGift());
    Stop("reward", 2.5F);
    Tap(PageOf<View_RewardPage>().m_btnClose->Object());

    Tap(PageOf<View_ShellPage>().m_btnSetting);
    Stop("settings");
    Tap(PageOf<View_SettingPage>().m_btnClose);

    // Nothing in the game opens it.
    UIController::ShowPage<View_ComicPage>();
    const Ref<Button> close = PageOf<View_ComicPage>().m_btnClose;
    // The comic's close button is enabled late, so the tap waits for that.
    Await([&] { return close->IsEnabled(); }, "the end of the comic");
    Stop("comic");
    Tap(close->Object());
}

void Tour::VisitCatalogue() {
    Tap(Tab(View_ShellPage::CatalogTab));
    Stop("catalogue");
    const auto& page = PageOf<View_CardCatalogPage>();
    const UI_CardCatalogCell& spare = *page.IceCard();
    Tap(spare.BtnShowPopup());
    Stop("card-menu");
    Tap(spare.EquipBtn());
    Stop("card-swap");
    // Completes the swap: the spare card takes the place of the last card in the deck. The first
    // one, used next, is not touched by it.
    Tap(page.BattleCardCells().back()->BtnShowPopup());

    const UI_CardCatalogCell& first = *page.BattleCardCells().front();
    Tap(first.BtnShowPopup());
    // Which of the two buttons is there depends on the card, and either one leads to the details.
    Tap(first.m_upgradeBtn->IsActive() ? first.m_upgradeBtn : first.m_infoBtn);
    Stop("card-details");
    Tap(page.CardCatalogPopup()->m_btnClose);
}

void Tour::VisitLadder() {
    Tap(Tab(View_ShellPage::EnhanceTab));
    Stop("enhancements");
    // `Position` serves as the index of the rung to show; the list must have an item for it at
    // that moment.
    const ObjectRef rung = PageOf<View_EnhancePage>().mListView->ShownItem(EnhanceLadder::Position());
    Tap(rung->Get<UI_EnhanceCell>()->item_grey->Object());
    Stop("enhancement-details");
}

// Its popup has the least room above it.
void Tour::VisitTopRung() {
    const auto rung = TopmostRung();
    // Starts with the popup of `VisitLadder` still open, so a medal that it covers is not a
    // candidate.
    if (!rung) m_session.GiveUp("no rung of the ladder is in reach");
    Tap(MedalOf(*rung));
    Stop("enhancement-top-rung");
}

void Tour::VisitLockedHeroes() {
    OpenMenusAt(m_session, 3, MenuGuides::Behind);
    Tap(Tab(View_ShellPage::CatalogTab));
    const auto& cells = PageOf<View_CardCatalogPage>().CollectionCardCells();
    // Makes sure that the stop shows what its name says, in case the heroes of this save are all
    // unlocked.
    if (std::ranges::none_of(cells, [](const auto& cell) { return cell->m_goLock->IsActiveInTree(); }))
        m_session.GiveUp("the collection shows no locked hero");
    Stop("collection-locked");
}

// The ladder then opens with its foot, which bears the page's title, still in view.
void Tour::VisitLadderAfterFirstPurchase() {
    OpenMenusAt(m_session, 3, MenuGuides::Behind);
    Tap(Tab(View_ShellPage::EnhanceTab));
    // The purchase below is recognised by the position going from 0 to 1, so it has to be 0 here.
    if (!FirstRung() || EnhanceLadder::Position() != 0) m_session.GiveUp("the ladder does not start at its foot");
    Tap(MedalOf(*FirstRung()));
    Tap(FirstRung()->BtnUpgrade());
    Await([] { return EnhanceLadder::Position() == 1; }, "the first enhancement");
    // Leaves the page and comes back, because the stop is about how the ladder opens, not how it
    // looks after a purchase.
    Tap(Tab(View_ShellPage::MapTab));
    Tap(Tab(View_ShellPage::EnhanceTab));
    Stop("enhancements-after-first");
}

void Tour::VisitDefeat() {
    Tap(Tab(View_ShellPage::MapTab));
    Tap(PageOf<View_MapPage>().BtnStart());
    Await(IsShown<View_GamePage>, "a battle");
    Tap(View_GamePage::Current().m_btnStop);
    Stop("pause");
    Tap(PageOf<View_SettingPage>().m_btnClose);
    const PlayerBase& crystal = PlayerBase::Instance();
    // No player acts in this battle, so no hero is summoned and the monsters get through. `Await`
    // would give up after 10 s, long before that may happen, hence the longer limit here and
    // below.
    if (!m_session.RunUntil([&] { return crystal.CurrentHealth() < crystal.MaxHealth(); }, LongestBattleSeconds))
        m_session.GiveUp("no monster reaches the crystal");
    Stop("crystal-hit", 0.1F);
    if (!m_session.RunUntil(&BattlePlayer::IsOver, LongestBattleSeconds))
        m_session.GiveUp("an idle player never loses");
    Stop("defeat");
}

void Tour::VisitMap(int map) {
    m_session.Reinstall();
    OpenBattle(m_session, {.map = map, .deck = DeckFor(map)});
    BattlePlayer player(m_session, Companion);
    // Doubled to avoid a fraction: of 20 waves the 11th is the first to pass, of 15 the 8th. A
    // battle that is over counts too, or a lost one would be waited on until the time runs out.
    const auto isHalfWay = [] { return 2 * Spawner().CurrentWave > Spawner().TotalWave || BattlePlayer::IsOver(); };
    player.ActUntil([&] { return isHalfWay() && !GameSpeed::IsPaused(); }, LongestBattleSeconds, "the middle wave");

    // The longer that a big fight takes to come, the smaller the one that will do.
    const double start = m_session.RealSeconds();
    const auto wanted = [&] {
        // Asks for 3 tiles during the first 20 s, 2 until 40 s, and 1 until 60 s. After that no
        // tile has to be fighting, and the crowd of monsters is enough.
        return 3 - static_cast<int>(3 * (m_session.RealSeconds() - start) / LongestAmbushSeconds);
    };
    player.ActUntil([&] { return IsFightOn(wanted()) || BattlePlayer::IsOver(); }, LongestBattleSeconds, "a fight");
    Stop(Fmt("map{:02}", map), 0.3F);
}

// The tiles are given their heroes directly, and nothing adds them to the board: with no targets, the units keep
// whatever way they are turned.
void Tour::VisitHeroes(const std::vector<RoleType>& heroes) {
    constexpr float FacingUp = 0;
    constexpr float FacingCamera = 180;
    m_session.Reinstall();
    OpenBattle(m_session, {.map = HeroMap, .deck = heroes});
    const std::vector<BuildingManager::TileRef>& tiles = BuildingManager::Instance().BuildingEntities;
    // Checked before the loops below, which give hero `i` to tile `i`.
    if (tiles.size() < heroes.size()) m_session.GiveUp("the map has too few tiles for the heroes");

    const std::string group = Fmt("heroes{}", static_cast<int>(heroes.front()));
    for (int level = 1; level <= tiles.front()->MaxLevel(); ++level) {
        for (std::size_t i = 0; i < heroes.size(); ++i) {
            if (level == 1) {
                tiles[i]->SpwanNewHero(heroes[i]);
            } else {
                // The same heroes are raised in place, so the levels must be gone through in
                // order.
                tiles[i]->LevelUp();
            }
        }
        // Gives the pages that a new level may bring a second to open; the loop then closes them
        // one by one, as they would cover the board.
        m_session.Run(1);
        while (IsShown<View_RevelationSkillPage>()) Tap(PageOf<View_RevelationSkillPage>().btn_Close);
        for (const float yaw : {FacingUp, FacingCamera}) {
            for (std::size_t i = 0; i < heroes.size(); ++i) {
                // A tile can hold several units, and all of them are turned.
                for (const auto& unit : tiles[i]->RoleEntites()) unit->Object().SetRotation(AngleAxis(yaw, Axis::Up));
            }
            Stop(Fmt("{}-lv{}-{}", group, level, yaw == FacingUp ? "up" : "camera"));
        }
    }
}

void Tour::Stop(std::string_view name, float seconds, const Highlighted& highlighted) {
    // The frames run first, so that the visitor sees the screen after it has had time to settle.
    m_session.Run(seconds);
    m_visit(name, highlighted);
}

void Tour::StopAtHighlight(Player& player, std::string_view name, const std::function<Highlighted()>& highlighted) {
    const auto isPointedAt = [&] {
        const Highlighted things = highlighted();
        // An empty list must be ruled out before `front` is called on it.
        return !things.empty() && IsPointedAt(things.front());
    };
    player.ActUntil(isPointedAt, LongestBattleSeconds, Fmt("the highlight of {}", name));
    // `ActUntil` checks before it acts, so the player has not yet tapped the control. The list is
    // fetched anew here, and nobody acts during the second that follows.
    Stop(name, 1, highlighted());
}

void Tour::Tap(ObjectRef control) {
    // The condition is the tap itself. It is tried again after each frame until the finger gets
    // through, and the first success ends the wait, so the control is tapped once. `control` must
    // not be null, since its name is read for the message.
    Await([&] { return m_finger.Tap(control); }, Fmt("the control \"{}\"", control->Name()));
}

void Tour::Await(const std::function<bool()>& condition, std::string_view what) {
    if (!m_session.RunUntil(condition, LongestWaitSeconds)) m_session.GiveUp(Fmt("{} has not come", what));
}

}  // namespace Playtest
