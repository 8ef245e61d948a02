#pragma once

#include "content/ui/Widgets.h"

class UI_CardCatalogCell;

namespace Content::Ui {

/// Within the window of the guides' highlight round a card.
inline constexpr Vec2 CatalogCellSize{232, 256};

/// A hero's card with its progress bar. Its menu hangs over whatever lies below it.
UI_CardCatalogCell& AddCatalogCell(SceneObject& parent, Vec2 anchor = Anchor::Centre, Vec2 position = {});

}  // namespace Content::Ui
