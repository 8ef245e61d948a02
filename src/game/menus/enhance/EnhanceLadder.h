#pragma once

struct Enhance_Entity;

/// Where the player stands on the ladder of enhancements, which are bought in order of id.
namespace EnhanceLadder {

bool IsUnlocked();
int RowCount();
/// The id of the last row bought, or 0.
int Position();

/// Null for an id that the table does not have.
const Enhance_Entity* Row(int id);
/// Null once all are bought.
const Enhance_Entity* Next();
bool CanAfford(const Enhance_Entity& row);

}  // namespace EnhanceLadder
