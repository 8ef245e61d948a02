/*
 * Fills the player's values from the store, then fits them to the game's tables. Load has to run
 * first, because it overwrites the fields that FitTo judges. FitTo changes memory only: where it
 * replaces a value, the store is first told to keep a copy of what was saved under that key.
 */
#include "game/data/PlayerState.h"

#include <algorithm>

#include "engine/core/Names.h"
#include "engine/services/SaveStore.h"
#include "game/data/ConstStrings.h"
#include "game/data/Enhance_UpType.h"
#include "game/data/Tables.h"
#include "orra/common/ListExtensions.h"

using Engine::SaveStore;

namespace {

template <class T>
void LoadInto(T& field, std::string_view key, T fallback = {}) {
    field = SaveStore::Current().Load(key, std::move(fallback));
}

// A value that is already usable returns early, so no copy is kept for it.
template <class T>
void Correct(T& field, std::string_view key, const T& usable) {
    if (field == usable) return;
    SaveStore::Current().KeepCopy(key);
    field = usable;
}

/// The highest id up to `id` among the rows that `counts` accepts, or `none`.
template <class Row>
int IdAtMost(const std::vector<Row>& rows, int id, int none, auto counts) {
    // Looks at every row, so their order does not matter. With ids 1, 2 and 5, an id of 4 gives 2,
    // and an id of 0 gives `none`.
    int found = none;
    for (const Row& row : rows) {
        if (row.id <= id && counts(row)) found = std::max(found, row.id);
    }
    // Without rows the id comes back unchanged, so the caller finds nothing to correct.
    return rows.empty() ? id : found;
}

template <class Row>
int IdAtMost(const std::vector<Row>& rows, int id, int none) {
    return IdAtMost(rows, id, none, [](const Row&) { return true; });
}

std::array<int, 5> UsableEnhancements(std::array<int, 5> bought, const std::vector<Enhance_Entity>& ladder) {
    // Comes before the loop, which uses the corrected id as the limit for each kind.
    bought[0] = IdAtMost(ladder, bought[0], 0);
    for (const Enhance_UpType kind : Engine::EnumValues<Enhance_UpType>()) {
        int& id = bought.at(static_cast<std::size_t>(kind));
        if (id == 0 || ListExtensions::Get(ladder, id) || ladder.empty()) continue;
        // If the ladder now ends at 8, a missing id of 11 becomes the highest id up to 8 of the
        // same kind, or 0 if there is none.
        id = IdAtMost(ladder, bought[0], 0, [&](const auto& row) { return row.up_type == Engine::EnumName(kind); });
    }
    return bought;
}

}  // namespace

void PlayerState::Load() {
    LoadInto(_gem, ConstStrings::Gem);
    LoadInto(_gold, ConstStrings::Gold);
    LoadInto(_isMusicOn, ConstStrings::IsMusicOn, true);
    LoadInto(_isSfxOn, ConstStrings::IsSfxOn, true);
    LoadInto(_isVibrationOn, ConstStrings::IsVibrationOn, true);
    LoadInto(_levelData, ConstStrings::Level, {1, 0});
    LoadInto(_playLevel, ConstStrings::PlayLevel, 1);
    LoadInto(_enhanceRewardClaimed, ConstStrings::EnhanceRewardClaimed);
    LoadInto(_enhanceData, ConstStrings::EnhanceData);
    LoadInto(_enhanceProfit, ConstStrings::EnhanceProfit);
    LoadInto(_cardCatalogData, ConstStrings::HeroCardData);
    LoadInto(_levelRewardClaimed, ConstStrings::LevelRewardClaimed);
    LoadInto(_battleCard, ConstStrings::BattleCardData);
    LoadInto(_isRevelationSkillFirstShow, ConstStrings::IsRevelationSkillFirstShow, true);
    LoadInto(_guideData, ConstStrings::GuideData);
    unknownCards.Clear();
}

void PlayerState::FitTo(const Tables& tables) {
    // The wave belongs to the map, so it restarts at 0 only if the map changes: {9, 14} becomes
    // {7, 0} when map 7 is the last.
    if (const int level = IdAtMost(tables.map.Data, _levelData[0], 1); level != _levelData[0]) {
        Correct(_levelData, ConstStrings::Level, {level, 0});
    }
    Correct(_playLevel, ConstStrings::PlayLevel, IdAtMost(tables.map.Data, _playLevel, 1));
    Correct(_levelRewardClaimed, ConstStrings::LevelRewardClaimed,
            IdAtMost(tables.rewardProgress.Data, _levelRewardClaimed, 0));
    Correct(_enhanceData, ConstStrings::EnhanceData, UsableEnhancements(_enhanceData, tables.enhance.Data));

    const std::vector<Hero_Entity>& heroes = tables.hero.Data;
    const auto isUnknown = [&](int id) { return !heroes.empty() && !ListExtensions::Get(heroes, id); };
    for (const int id : _cardCatalogData.Keys()) {
        if (!isUnknown(id)) continue;
        unknownCards[id] = _cardCatalogData.At(id);
        _cardCatalogData.Erase(id);
    }
    // Filtered in a copy, so that Correct can still compare it with the saved deck.
    std::vector<int> deck = _battleCard;
    std::erase_if(deck, isUnknown);
    Correct(_battleCard, ConstStrings::BattleCardData, deck);
}
