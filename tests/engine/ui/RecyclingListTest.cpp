/*
 * Checks a list that creates objects only for the items in view. The callback passed to Initialise
 * notes each index it is asked for, so a test can see which items were requested as well as where
 * they ended up. Positions follow from the viewport, which is 350 high with its bottom at y = 100,
 * and from the offset, the distance scrolled from the first item. The list runs either downwards
 * or, as a ladder, upwards.
 */
#include <gmock/gmock.h>

#include "UiTest.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RecyclingList.h"

using namespace Engine;
using ::testing::ElementsAre;

namespace {

/// A list in a viewport from y = 100 to 450. Its cells are buttons 100 high; the last item is a cap 250 high.
class RecyclingListTest : public UiTest {
protected:
    RecyclingList& AddList(int count, bool bottomToTop) {
        SceneObject& viewport = AddBox(screen, "List", {0, 100, 200, 350});
        viewport.Add<RectClip>();
        auto& list = viewport.Add<RecyclingList>();
        list.content = viewport.AddChild("Content").Add<RectTransform>();
        list.bottomToTop = bottomToTop;
        list.itemTemplates = {ItemTemplate("Cell", 100), ItemTemplate("Cap", 250)};
        // The last index gets the cap, so a change of the item count also changes which template
        // an existing index needs.
        list.Initialise(count, [this](RecyclingList& asking, int index) {
            asked.push_back(index);
            return asking.NewItem(index + 1 == asking.ItemCount() ? "Cap" : "Cell");
        });
        return list;
    }

    Template ItemTemplate(std::string name, float height) {
        return {std::move(name), [this, height](SceneObject& item) {
                    item.Add<Image>().Rectangle().SetSize({200, height});
                    item.Add<Button>().onClick.Add([this] { ++clicks; });
                }};
    }

    std::vector<int> TakeAsked() { return std::exchange(asked, {}); }

    std::vector<int> asked;
    int clicks = 0;
};

// Four cells of 100 are needed for 350. Scrolled to item 500 with a gap of 30, the view also shows
// the edge of item 499 and reaches into 503: five items, and five children in all, so the first
// four objects were reused.
TEST_F(RecyclingListTest, OnlyTheItemsInViewExistAndTheirObjectsAreReused) {
    RecyclingList& list = AddList(1000, false);
    EXPECT_THAT(TakeAsked(), ElementsAre(0, 1, 2, 3));
    EXPECT_TRUE(Covers(*list.ShownItem(0), {0, 350, 200, 100}));

    list.ScrollToItem(500, 30);
    EXPECT_THAT(TakeAsked(), ElementsAre(499, 500, 501, 502, 503));
    EXPECT_TRUE(Covers(*list.ShownItem(500), {0, 320, 200, 100}));
    EXPECT_FALSE(list.ShownItem(0));
    EXPECT_EQ(list.content->Object().ChildCount(), 5);

    const ObjectRef before = list.ShownItem(501);
    list.RefreshShownItems();
    EXPECT_THAT(TakeAsked(), ElementsAre(499, 500, 501, 502, 503));
    EXPECT_EQ(list.ShownItem(501), before);

    // An unknown template name gives null and logs one error, which is taken here.
    EXPECT_FALSE(list.NewItem("Unknown"));
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(RecyclingListTest, ALadderGrowsAtItsFarEndWithoutMoving) {
    RecyclingList& list = AddList(8, true);
    EXPECT_TRUE(Covers(*list.ShownItem(0), {0, 100, 200, 100}));
    // Seven cells and the cap make 950, so the offset stops at 950 - 350 = 600. Item 7 starts at
    // 700 and thus appears at 100 + 700 - 600 = 200.
    list.ScrollToItem(7, 0);  // As far as the end allows, once the cap is measured.
    EXPECT_TRUE(Covers(*list.ShownItem(7), {0, 200, 200, 250}));

    // With false the offset is kept: item 7 turns from cap into cell at the same place, and the
    // new cap follows at 300. With true, further down, the list returns to its start.
    list.SetItemCount(9, false);
    list.RefreshShownItems();
    Run(1);
    EXPECT_TRUE(Covers(*list.ShownItem(7), {0, 200, 200, 100}));
    EXPECT_TRUE(Covers(*list.ShownItem(8), {0, 300, 200, 250}));

    list.SetItemCount(5, false);
    EXPECT_FALSE(list.ShownItem(7));
    EXPECT_TRUE(list.ShownItem(4));
    EXPECT_LE(list.Offset(), list.MaxOffset());
    list.SetItemCount(9, true);
    EXPECT_TRUE(Covers(*list.ShownItem(0), {0, 100, 200, 100}));
    list.SetItemCount(0, false);
    EXPECT_FALSE(list.ShownItem(0));
}

TEST_F(RecyclingListTest, ALargerViewportIsFilled) {
    RecyclingList& list = AddList(20, true);
    // The viewport now reaches from 100 to 800, room for seven cells, so item 6 must appear at 700
    // without any scrolling.
    RectOf(list.Object()).SetOffsetMax({200, 800});
    Step();
    EXPECT_TRUE(Covers(*list.ShownItem(6), {0, 700, 200, 100}));
}

TEST_F(RecyclingListTest, ADragFromAButtonScrollsAndCoastsUntilItIsTouched) {
    // Scrolling and coasting must work while the game's time stands still.
    Time::SetScale(0);
    RecyclingList& list = AddList(100, false);
    Tap({100, 200});
    EXPECT_EQ(clicks, 1);

    Press({100, 200});
    for (const float y : {230.0F, 260.0F, 290.0F}) MoveTo({100, y});
    // The three moves add up to 90 and the list follows one to one. The press began on item 2,
    // whose button lets go once the list takes over the drag, so the release adds no click.
    EXPECT_FLOAT_EQ(list.Offset(), 90);
    EXPECT_FALSE(list.ShownItem(2)->Get<Button>()->IsPressed());
    Release({100, 290});
    Run(0.2F);
    EXPECT_GT(list.Offset(), 180);
    EXPECT_EQ(clicks, 1);

    Press({100, 200});
    EXPECT_FALSE(list.IsMoving());
}

TEST_F(RecyclingListTest, ItResistsPastItsEndAndSpringsBack) {
    RecyclingList& list = AddList(100, true);
    // Pulling a ladder up by 200 at its start moves the offset below 0, but by less than half the
    // pull.
    Press({100, 200});
    MoveTo({100, 400});
    EXPECT_LT(list.Offset(), 0);
    EXPECT_GT(list.Offset(), -100);
    Release({100, 400});
    EXPECT_TRUE(RunUntil([&] { return !list.IsMoving(); }, 1));
    EXPECT_EQ(list.Offset(), 0);
}

}  // namespace
