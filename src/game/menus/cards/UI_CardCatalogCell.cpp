/*
 * Fills one card from the tables and the save, and turns taps on it into calls on the catalogue
 * page. Init sets the hero, the look for owned or locked, and whether a level-up is possible;
 * RefreshInfo adds the level and the copies. A tap goes to ShowMenu, whose buttons lead to the
 * popup or start a swap. During a swap the same tap on a deck card picks the card to be replaced,
 * and the page holds the other half of that choice.
 */
#include "game/menus/cards/UI_CardCatalogCell.h"

#include <algorithm>

#include "corvane/pages/UIController.h"
#include "engine/animation/Cue.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/ExcelConfig.h"
#include "game/data/NewAudioController.h"
#include "game/menus/EnhanceManager.h"
#include "game/menus/HeroCards.h"
#include "game/menus/cards/View_CardCatalogPage.h"
#include "orra/common/ListExtensions.h"
#include "orra/common/Tools.h"

using namespace Engine;
using namespace Orra::Common;

namespace {

View_CardCatalogPage& Page() { return *Corvane::UIController::GetPage<View_CardCatalogPage>(); }

}  // namespace

// Handlers live from enable to disable. Cells are switched on and off as the page refills them,
// and without the removal in OnDisable each round would add the handlers again.
void UI_CardCatalogCell::OnEnable() {
    m_btnShowPopup->onClick.Add(Bind<&UI_CardCatalogCell::ShowMenu>(this));
    Tools::AddButtonEvent(m_upgradeBtn, Bind<&UI_CardCatalogCell::ShowPopup>(this));
    Tools::AddButtonEvent(m_infoBtn, Bind<&UI_CardCatalogCell::ShowPopup>(this));
    Tools::AddButtonEvent(m_equipBtn, Bind<&UI_CardCatalogCell::StartEquip>(this));
}

void UI_CardCatalogCell::OnDisable() {
    m_btnShowPopup->onClick.Clear();
    Tools::RemoveButtonEvent(m_upgradeBtn, Bind<&UI_CardCatalogCell::ShowPopup>(this));
    Tools::RemoveButtonEvent(m_infoBtn, Bind<&UI_CardCatalogCell::ShowPopup>(this));
    Tools::RemoveButtonEvent(m_equipBtn, Bind<&UI_CardCatalogCell::StartEquip>(this));
}

ObjectRef UI_CardCatalogCell::BtnShowPopup() const { return m_btnShowPopup->Object(); }

Sprite UI_CardCatalogCell::GetSprite(int heroId) {
    const Hero_Entity* hero = heroId > 0 ? HeroCards::Row(heroId) : nullptr;
    return hero ? HeroCards::Portrait(*hero) : Sprite();
}

void UI_CardCatalogCell::Init(int heroId) {
    m_cardID = heroId;
    // The effect plays when switched on, so a refilled cell starts with it off.
    m_aniLevelUp->SetActive(false);
    if (const Hero_Entity* hero = HeroCards::Row(heroId)) {
        m_txtName->SetText(hero->name);
        m_imgCard->sprite = GetSprite(heroId);
        m_imgRarityBg->sprite = HeroCards::RarityBackground(hero->rarity);
    }

    const bool isOwned = HeroCards::Saved(heroId) != nullptr;
    m_goLock->SetActive(!isOwned);
    m_btnShowPopup->Object().SetActive(isOwned);
    m_Slider->Object().SetActive(isOwned);
    RefreshInfo();

    const std::vector<int>& upgradable = EnhanceManager::Instance().CanLevelUpCards();
    // Kept for ShowMenu, which chooses between the upgrade and info buttons by it. It is as fresh
    // as the last Init.
    isCanLevelUp = std::find(upgradable.begin(), upgradable.end(), heroId) != upgradable.end();
    m_tipLevelUp->SetActive(isCanLevelUp);
}

void UI_CardCatalogCell::RefreshInfo() {
    const CardSaveData* card = HeroCards::Saved(m_cardID);
    // A hero that is not owned keeps the previous texts; Init has hidden the slider by then.
    if (!card) return;
    const EnhanceManager& manager = EnhanceManager::Instance();
    m_curLevel = manager.AttributeData().ValueOrDefault(m_cardID).lv;
    m_txtLevel->SetText(Fmt("Lv.{0}", m_curLevel));

    // The row of the current level holds the price of leaving it. With 5 copies and a cost of 10
    // the slider gets 0.5 and the text reads 5/10.
    const Card_Entity* level = ListExtensions::Get(ExcelConfig::Instance().Card.Data, m_curLevel);
    if (level && m_curLevel < manager.MaxCardLevel()) {
        m_needExp = level->card_cost;
        m_Slider->SetValue(static_cast<float>(card->cardNum) / static_cast<float>(m_needExp));
        m_txtSlider->SetText(Fmt("{0}/{1}", card->cardNum, m_needExp));
    } else {
        // Reached at the top level, and also when the level has no row. The cost from an earlier
        // fill stays in m_needExp.
        m_Slider->SetValue(1);
        m_txtSlider->SetText("MAX");
    }
}

void UI_CardCatalogCell::PlayLevelUpAni() {
    // Off and on again, because an effect still switched on from the last upgrade would not
    // replay.
    m_aniLevelUp->SetActive(false);
    m_aniLevelUp->SetActive(true);
}

void UI_CardCatalogCell::ShowMenu() {
    NewAudioController::ClickBtn();
    View_CardCatalogPage& page = Page();
    // A running shake marks a deck card during a swap, since the page starts it on deck cells
    // only. The tap then names the card to give up, and no menu opens.
    if (m_CueShake && m_CueShake->IsPlaying()) {
        page.SwitchCard(m_cardID);
        return;
    }
    // A tap on a card that is not shaking while a swap is pending calls the swap off, then opens
    // the menu as usual.
    if (page.ChoosCardId != View_CardCatalogPage::NoCard) page.HideSwitchCardArrow();

    const auto& collection = page.CollectionCardCells();
    // Upgrade and info take turns and open the same popup. Equip appears only on cards from the
    // collection, as deck cards are already in use.
    m_upgradeBtn->SetActive(isCanLevelUp);
    m_infoBtn->SetActive(!isCanLevelUp);
    m_equipBtn->SetActive(std::find(collection.begin(), collection.end(), this) != collection.end());
    // Closes the menus of the other cells, so that one is open at a time.
    page.SetCardSortingOrder(this);
}

void UI_CardCatalogCell::HideMenu() {
    for (const ObjectRef& button : {m_upgradeBtn, m_infoBtn, m_equipBtn}) button->SetActive(false);
}

void UI_CardCatalogCell::ShowArrow(bool isShown) {
    m_arrow->SetActive(isShown);
    // Rewinds the shake and straightens the card in both directions, so that a swap ended in
    // mid-shake leaves no tilt.
    if (m_CueShake) m_CueShake->Reset();
    m_btnShowPopup->Object().SetLocalRotation(NoRotation);
    if (m_CueShake && isShown) m_CueShake->Play();
}

void UI_CardCatalogCell::ShowPopup() {
    HideMenu();
    NewAudioController::ClickBtn();
    Page().ShowCardPopup(m_cardID);
}

void UI_CardCatalogCell::StartEquip() {
    NewAudioController::ClickBtn();
    // A swap needs a full deck. With fewer cards the tap only clicks, and the menu stays open.
    if (std::ssize(GameData::BattleCard()) < EnhanceManager::DeckSize) return;
    HideMenu();
    Page().ShowSwitchCardArrow(m_cardID);
}
