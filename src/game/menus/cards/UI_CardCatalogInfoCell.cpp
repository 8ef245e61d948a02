/*
 * Writes one level's text into its labels and picks the locked or unlocked look.
 */
#include "game/menus/cards/UI_CardCatalogInfoCell.h"

#include "engine/ui/Text.h"

void UI_CardCatalogInfoCell::Init(int level, const std::string& description, bool isUnlocked, bool playEffect) {
    // Switched off first, so that a reused cell turns the effect on afresh.
    m_goUnlockFx->SetActive(false);
    Object().SetActive(true);
    for (const auto& text : m_txtLevels) text->SetText(Engine::Fmt("Lv.{0}", level));
    for (const auto& text : m_txtDescriptions) text->SetText(description);
    m_goUnlockFx->SetActive(playEffect);
    m_goLock->SetActive(!isUnlocked);
    m_goUnlock->SetActive(isUnlocked);
}
