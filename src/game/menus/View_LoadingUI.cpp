/*
 * Shows one fraction as a slider value and a whole percentage, 0.426 as 43%.
 */
#include "game/menus/View_LoadingUI.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

void View_LoadingUI::UpdateProgress(float progress) {
    slider->SetValue(progress);
    text->SetText(Engine::Fmt("{0}%", Engine::RoundToInt(progress * 100)));
}
