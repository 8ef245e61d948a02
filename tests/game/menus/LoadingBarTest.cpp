/*
 * Checks that the loading bar hands its progress to the slider unrounded and to the text as a
 * whole percentage.
 */
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menus/View_LoadingUI.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using LoadingBarTest = EngineTest;

TEST_F(LoadingBarTest, RoundsHalfAPercentToTheEvenNeighbour) {
    SceneObject& object = SceneObject::Create("Bar");
    auto& bar = object.Add<View_LoadingUI>();
    bar.slider = object.Add<Slider>();
    bar.text = object.Add<Text>();
    // Both values are exact in binary, so 12.5 and 37.5 are true ties.
    for (const auto& [progress, text] : {std::pair{0.125F, "12%"}, {0.375F, "38%"}}) {
        bar.UpdateProgress(progress);
        EXPECT_EQ(bar.text->GetText(), text);
        EXPECT_EQ(bar.slider->Value(), progress);
    }
}

}  // namespace
