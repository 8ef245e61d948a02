/*
 * Joins the saved enhancement data with the config table and keeps no state of its own, so each
 * call reflects the latest purchase.
 */
#include "game/menus/enhance/EnhanceLadder.h"

#include "game/data/BaseData.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "orra/common/ListExtensions.h"

namespace EnhanceLadder {

bool IsUnlocked() { return GameData::Level() >= BaseData::EnhanceUnlockLevel; }
int RowCount() { return static_cast<int>(ExcelConfig::Instance().Enhance.Data.size()); }
// Slot 0 holds the overall position; a purchase also writes the slot of its kind.
int Position() { return GameData::EnhanceData()[0]; }

const Enhance_Entity* Row(int id) { return ListExtensions::Get(ExcelConfig::Instance().Enhance.Data, id); }
const Enhance_Entity* Next() { return Row(Position() + 1); }
bool CanAfford(const Enhance_Entity& row) { return IsUnlocked() && GameData::IsGoldEnough(row.cost); }

}  // namespace EnhanceLadder
