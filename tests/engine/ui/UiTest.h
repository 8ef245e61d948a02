#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "support/EngineTest.h"

/// A scene with one canvas, on which a UI unit is a pixel of the 540 x 960 screen.
class UiTest : public EngineTest {
protected:
    static Engine::SceneObject& AddCanvas(Engine::SceneObject& object) {
        object.Add<Engine::Canvas>();
        object.Add<Engine::Raycaster>();
        return object;
    }

    /// A plain image that covers `area`, measured from the parent's bottom-left corner.
    static Engine::SceneObject& AddBox(Engine::SceneObject& parent, std::string name, Engine::Rect area) {
        Engine::SceneObject& box = parent.AddChild(std::move(name));
        box.Add<Engine::Image>().Rectangle().Place(Engine::Anchor::BottomLeft, area.Centre(), area.Size());
        return box;
    }

    /// A canvas of its own that fills the screen.
    Engine::SceneObject& AddPage(std::string name) {
        Engine::SceneObject& page = AddCanvas(screen.AddChild(std::move(name)));
        RectOf(page).Stretch();
        return page;
    }

    static Engine::RectTransform& RectOf(const Engine::SceneObject& object) {
        return *object.Get<Engine::RectTransform>();
    }

    static ::testing::AssertionResult Covers(const Engine::SceneObject& object, Engine::Rect expected) {
        const Engine::Rect actual = RectOf(object).ScreenRect();
        const auto corner = Near({actual.Min(), 0}, {expected.Min(), 0}, 0.01F);
        return corner ? Near({actual.Size(), 0}, {expected.Size(), 0}, 0.01F) << " in size" : corner;
    }

    Engine::SceneObject& screen = AddCanvas(Engine::SceneObject::Create("Canvas"));
};
