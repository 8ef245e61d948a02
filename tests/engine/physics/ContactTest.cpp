/*
 * Checks which trigger messages colliders get, and in what order, when they touch, part, or are
 * switched off and on. Ball makes a sphere with a Recorder, which writes a line such as
 * "cell+monster" on entering and "cell-monster" on leaving. Heard runs one more step and takes the
 * lines written since it was last called, so each check covers its own step.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Lines = std::vector<std::string>;

class Recorder : public Component {
public:
    explicit Recorder(Lines& lines) : m_lines(lines) {}

    std::function<void(Collider&)> onEnter;
    // Counted apart from the lines, so that a step in which contacts merely last leaves Heard
    // empty.
    int stays = 0;

private:
    void OnTriggerEnter(Collider& other) override {
        m_lines.push_back(Object().Name() + "+" + other.Object().Name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& /*other*/) override { ++stays; }
    void OnTriggerExit(Collider& other) override { m_lines.push_back(Object().Name() + "-" + other.Object().Name()); }

    Lines& m_lines;
};

class ContactTest : public EngineTest {
protected:
    // With frames as long as a physics step, one Step brings one round of contacts.
    ContactTest() { frameSeconds = Time::FixedDelta; }

    SceneObject& Ball(std::string name, std::string_view layer, bool isTrigger, Vec3 position = {}) {
        SceneObject& object = SceneObject::Create(std::move(name));
        // Layer and position are set before the collider is added, so it never exists on the wrong
        // layer or at the origin by accident.
        object.SetLayer(Layers::Find(layer));
        object.SetPosition(position);
        object.Add<SphereCollider>().isTrigger = isTrigger;
        object.Add<Recorder>(m_lines);
        return object;
    }

    /// What was heard during one more step.
    Lines Heard() {
        Step();
        return std::exchange(m_lines, {});
    }

private:
    Lines m_lines;
};

TEST_F(ContactTest, BothSidesHearEnterStayAndExit) {
    SceneObject& cell = Ball("cell", "EnemyDetector", true);
    SceneObject& monster = Ball("monster", "Enemy", false, {1.1F, 0, 0});
    EXPECT_THAT(Heard(), IsEmpty());

    monster.SetPosition({0.9F, 0, 0});
    EXPECT_THAT(Heard(), ElementsAre("cell+monster", "monster+cell"));
    EXPECT_THAT(Heard(), IsEmpty());
    // The step that brings the enter brings no stay; the one after it does.
    EXPECT_EQ(cell.Get<Recorder>()->stays, 1);

    monster.SetPosition({1.1F, 0, 0});
    EXPECT_THAT(Heard(), ElementsAre("cell-monster", "monster-cell"));

    monster.SetPosition({});
    Heard();
    // Changing to a layer that the detector does not touch ends the contact like a move would,
    // though the monster stays in place.
    monster.SetLayer(0);
    EXPECT_THAT(Heard(), ElementsAre("cell-monster", "monster-cell"));
}

TEST_F(ContactTest, NeedsATriggerAndLayersThatTouch) {
    struct Case {
        std::string_view layerA;
        bool triggerA;
        std::string_view layerB;
        bool triggerB;
        std::size_t messages;
    };
    float x = 0;
    for (const Case& c : {Case{"EnemyDetector", true, "Enemy", true, 2}, Case{"Ground", false, "Bullet", true, 2},
                          Case{"Bullet", true, "Enemy", false, 2}, Case{"Bullet", false, "Enemy", false, 0},
                          Case{"Bullet", true, "Bullet", true, 0}, Case{"Bullet", true, "EnemyDetector", true, 0},
                          Case{"Bullet", true, "Default", false, 0}}) {
        // A fresh place for each pair keeps it clear of the earlier ones, which are still there.
        // Two messages mean one enter for either side.
        x += 10;
        Ball("a", c.layerA, c.triggerA, {x, 0, 0});
        Ball("b", c.layerB, c.triggerB, {x, 0, 0});
        EXPECT_EQ(Heard().size(), c.messages) << c.layerA << " and " << c.layerB;
    }
}

TEST_F(ContactTest, APooledObjectForgetsItsContactsAndEntersAfresh) {
    Ball("cell", "EnemyDetector", true);
    SceneObject& monster = Ball("monster", "Enemy", false);
    Heard();

    // Off and on between two steps: no exit is sent, but the old contact is forgotten, so both
    // sides hear an enter again.
    monster.SetActive(false);
    monster.SetActive(true);
    EXPECT_THAT(Heard(), ElementsAre("cell+monster", "monster+cell"));

    monster.Get<Collider>()->SetEnabled(false);
    monster.Get<Collider>()->SetEnabled(true);
    monster.SetPosition({20, 0, 0});
    EXPECT_THAT(Heard(), IsEmpty()) << "no exit, and no enter where it stood when it was switched on";

    monster.SetPosition({});
    Heard();
    monster.DestroyNow();
    // The heir stands where the monster stood and must enter as a newcomer, without inheriting the
    // contact of the destroyed one.
    Ball("heir", "Enemy", false);
    EXPECT_THAT(Heard(), ElementsAre("cell+heir", "heir+cell"));
}

TEST_F(ContactTest, NothingIsDeliveredOnceEitherSideIsOff) {
    SceneObject& shell = Ball("shell", "Bullet", true);
    // The shell switches itself off in its first message, so road1 does not get its half of the
    // pair and road2 hears nothing.
    shell.Get<Recorder>()->onEnter = [&](Collider&) { shell.SetActive(false); };
    Ball("road1", "Ground", false);
    Ball("road2", "Ground", false);
    EXPECT_THAT(Heard(), ElementsAre("shell+road1"));

    const Vec3 elsewhere{20, 0, 0};
    // Here the other side is switched off: the monster does not hear the arrow, and its overlap
    // with the cell stays silent too.
    Ball("arrow", "Bullet", true, elsewhere).Get<Recorder>()->onEnter = [](Collider& hit) { hit.SetEnabled(false); };
    Ball("monster", "Enemy", false, elsewhere);
    Ball("cell", "EnemyDetector", true, elsewhere);
    EXPECT_THAT(Heard(), ElementsAre("arrow+monster"));
}

TEST_F(ContactTest, OrderFollowsEnablingAndNotPlace) {
    std::vector<ObjectRef> monsters;
    for (int i = 0; i < 12; ++i) {
        // As 5 and 12 share no factor, i * 5 % 12 gives twelve different places in mixed order,
        // from 0 to 0.55, so sorting by place would show.
        monsters.emplace_back(Ball(std::to_string(i), "Enemy", false, {static_cast<float>(i * 5 % 12) / 20, 0, 0}));
    }
    monsters[0]->SetActive(false);
    monsters[0]->SetActive(true);
    Ball("cell", "EnemyDetector", true).Get<Recorder>()->SetEnabled(false);

    Lines expected;
    // Monster 0 was switched off and on and so comes last: i % 12 gives 1 to 11, then 0. The
    // cell's own recorder is disabled to keep its lines out.
    for (int i = 1; i <= 12; ++i) expected.push_back(std::to_string(i % 12) + "+cell");
    EXPECT_EQ(Heard(), expected);

    Lines found;
    for (const auto& collider : Physics::OverlapSphere({}, 5, Layers::Mask(Layers::Find("Enemy")))) {
        found.push_back(collider->Object().Name() + "+cell");
    }
    EXPECT_EQ(found, expected);
}

}  // namespace
