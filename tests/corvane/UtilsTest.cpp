/*
 * Checks small helpers: fields reached by name, random draws and toggles. Door publishes its
 * fields in a table with flags for each, and the helpers that inject and read values go through
 * that table. Draws are repeated a hundred times and held against the limits of their range or the
 * number of enum values.
 */
#include <set>

#include "corvane/camera/VirtualCameraCase.h"
#include "corvane/modules/control/UIGamepadButton.h"
#include "corvane/utils/Attributes.h"
#include "corvane/utils/Duo.h"
#include "corvane/utils/EnumUtils.h"
#include "corvane/utils/ReflectionUtils.h"
#include "corvane/utils/ToggleType.h"
#include "engine/core/PerRun.h"
#include "orra/common/ChineseLabel.h"
#include "support/EngineTest.h"

using namespace Corvane;
using namespace Corvane::ReflectionUtils;
using namespace Engine;

namespace {

class Door : public Component {
public:
    static FieldTable<Door> Fields() {
        return {Field<Door>::Of<&Door::width>(FLAGS_INSTANCE_PRIVATE).With(ChineseLabel("宽度")),
                Field<Door>::Of<&Door::Opened>(FLAGS_STATIC_PUBLIC).With(BoxGroupAttribute{"Counts"})};
    }
    static int& Opened() { return PerRun<Count>().opened; }

private:
    struct Count {
        int opened = 0;
    };

    float width = 1;
};

using UtilsTest = EngineTest;

TEST_F(UtilsTest, FieldsAreReachedByNameUnderTheirOwnFlagsOnly) {
    InjectInstanceComponent<Door>("width", 9.0F, FLAGS_INSTANCE_PRIVATE);  // There is no door yet.
    Door* door = &SceneObject::Create("Door").Add<Door>();
    InjectInstanceComponent<Door>("width", 2.5F, FLAGS_INSTANCE_PRIVATE);
    EXPECT_EQ(std::any_cast<float>(GetInstanceComponent(door, "width")), 2.5F);
    InjectStaticComponent<Door>("Opened", 4, FLAGS_STATIC_PUBLIC);
    EXPECT_EQ(Door::Opened(), 4);
    EXPECT_TRUE(TakeErrors().empty());

    // A name under other flags counts as unknown: the result is empty and an error is reported.
    EXPECT_FALSE(GetInstanceComponent(door, "width", FLAGS_INSTANCE_PUBLIC).has_value());
    EXPECT_FALSE(GetStaticComponent<Door>("width", FLAGS_INSTANCE_PRIVATE).has_value());
    EXPECT_EQ(TakeErrors().size(), 2);
    // 2 is an int and width a float, and the value is not converted.
    EXPECT_THROW(InjectInstanceComponent(door, "width", 2, FLAGS_INSTANCE_PRIVATE), std::bad_any_cast);
}

TEST_F(UtilsTest, DrawsCoverTheirRangeAndNoMore) {
    std::set<CameraType> drawn;
    std::set<UIGamepadButtonTag> flags;
    for (int i = 0; i < 100; ++i) {
        drawn.insert(EnumUtils::GetRandomEnum<CameraType>());
        flags.insert(EnumUtils::GetRandomEnum<UIGamepadButtonTag>());
        const Vec3 point = DuoVector3{{0, 5, -2}, {1, 5, -1}}.Random();
        // A corner of the range lies √0.5, about 0.707, from its middle.
        EXPECT_TRUE(Near(point, {0.5F, 5, -1.5F}, 0.71F));
        const Colour32 grey = DuoColor{{0, 0, 0, 255}, {200, 200, 200, 255}}.RandomBetween();
        // One random factor serves all channels, so a draw between two greys is a grey.
        EXPECT_EQ(grey, (Colour32{grey.r, grey.r, grey.r, 255}));
    }
    EXPECT_EQ(drawn.size(), 5);
    EXPECT_EQ(*drawn.begin(), EnumUtils::GetDefaultEnum<CameraType>());
    // Zero is not among the camera types, so the default has to be the smallest real one.
    EXPECT_FALSE(EnumUtils::IsEnumValid(CameraType{}));
    EXPECT_EQ(flags.size(), 10);
    EXPECT_TRUE(EnumUtils::IsEnumValid(UIGamepadButtonTag::GameOver));
    // A toggle that is off passes the argument through instead of its own 7.
    EXPECT_EQ((IntToggle{false, 7}.Handle(3)), 3);
}

}  // namespace
