#pragma once

#include "engine/core/SceneObject.h"

class UI_CardCatalogPopup;

namespace Content::Ui {

/// It covers the page, and starts switched off.
UI_CardCatalogPopup& AddCatalogPopup(Engine::SceneObject& page);

}  // namespace Content::Ui
