/*
 * Checks the small value types and helpers: callbacks bound to components, rotations and rounding,
 * parsing of numbers, names of enumerators, and random draws. The callback and random tests run on
 * the engine fixture because they need live objects or a restart with a given seed; the others are
 * plain tests of functions. Many go through a table of edge cases in a loop and stream the case
 * into the failure message.
 */
#include <gmock/gmock.h>

#include "engine/core/Callback.h"
#include "engine/core/Names.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class Bell : public Component {
public:
    explicit Bell(int* rings) : m_rings(rings) {}

    void Ring() { *m_rings += 1; }
    void RingTwice() { *m_rings += 2; }

private:
    // Points to a counter owned by the test, which can still be read after the bell is destroyed.
    int* m_rings;
};

using CallbackTest = EngineTest;

TEST_F(CallbackTest, BindingsAreEqualByMethodAndObjectAndDieWithTheObject) {
    int rings = 0;
    auto& bell = SceneObject::Create("Bell").Add<Bell>(&rings);
    auto& other = bell.Object().Add<Bell>(&rings);
    Signal<> signal;
    signal.Add(Bind<&Bell::Ring>(&bell));
    signal.Add(Bind<&Bell::RingTwice>(&bell));
    // A plain lambda is tied to the bell as its owner. Removing Ring of the other bell must change
    // nothing, and removing RingTwice leaves Ring and this lambda: 1 + 10 = 11.
    signal.Add({&bell, [&] { rings += 10; }});
    signal.Remove(Bind<&Bell::Ring>(&other));
    signal.Remove(Bind<&Bell::RingTwice>(&bell));
    signal();
    EXPECT_EQ(rings, 11);

    bell.Destroy();
    Step();
    signal();
    EXPECT_EQ(rings, 11);
    EXPECT_FALSE(signal);
}

TEST(MathTest, RotationsAgreeWithTheAxes) {
    EXPECT_TRUE(Near(FromEuler({0, 90, 0}) * Axis::Forward, Axis::Right));
    EXPECT_TRUE(Near(FromEuler({90, 0, 0}) * Axis::Forward, Axis::Down));
    // At a pitch of 90 degrees yaw and roll turn about the same axis, so many triples give the
    // same rotation; the last case expects the one with a roll of 0.
    for (const Vec3 angles : {Vec3{10, 200, 30}, Vec3{300, 45, 170}, Vec3{90, 40, 0}}) {
        EXPECT_TRUE(Near(ToEuler(FromEuler(angles)), angles, 0.05F));
    }
    // Up and Down are the hard cases: looking along the vertical leaves the sideways axis open,
    // and turning Up into its opposite has no single axis.
    for (const Vec3 direction : {Axis::Up, Axis::Down, -Axis::Forward, Normalised(Vec3{1, 2, -3})}) {
        EXPECT_TRUE(Near(LookRotation(direction) * Axis::Forward, direction));
        EXPECT_TRUE(Near(FromToRotation(Axis::Up, direction) * Axis::Up, direction));
    }
}

TEST(MathTest, RoundingTakesHalvesToEvenAndSaturates) {
    // A plain cast of 1e20 or NAN to int would be undefined, so these two need results of their
    // own.
    const std::vector<std::pair<float, int>> cases = {{2.5F, 2}, {3.5F, 4}, {-2.5F, -2}, {1e20F, INT_MAX}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(StringsTest, OnlyAWholeTextIsANumber) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-0.25"), -0.25F);
    // "+-1" must fail although a leading plus is allowed: skipping the plus and parsing the rest
    // would give -1.
    for (const char* text : {"", "1.5", "12a", "+-1", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

enum class Suit { None = -1, Hearts = 2, Spades = 7 };

TEST(NamesTest, EnumeratorsGoByTheirNames) {
    EXPECT_THAT(EnumValues<Suit>(), ElementsAre(Suit::None, Suit::Hearts, Suit::Spades));
    EXPECT_EQ(ParseEnum<Suit>("Spades"), Suit::Spades);
    EXPECT_EQ(ParseEnum<Suit>(""), std::nullopt);
    EXPECT_EQ(EnumName(static_cast<Suit>(3)), "");
}

enum class Flag : unsigned { None = 0, Low = 1, Mid = 64, High = 256, Top = 1U << 31 };
enum class Depth : signed char { Bottom = -128, Level = 0, Up = 64 };

TEST(NamesTest, FlagsAreNamedWhateverTheirSizeAndGoInValueOrder) {
    EXPECT_THAT(EnumValues<Flag>(), ElementsAre(Flag::None, Flag::Low, Flag::Mid, Flag::High, Flag::Top));
    EXPECT_THAT(EnumValues<Depth>(), ElementsAre(Depth::Bottom, Depth::Level, Depth::Up));
    EXPECT_EQ(EnumName(Flag::Top), "Top");
    EXPECT_EQ(ParseEnum<Flag>("High"), Flag::High);
    // 65 is Low and Mid together; a combination has no name of its own.
    EXPECT_EQ(EnumName(static_cast<Flag>(65)), "");
}

enum class Room { None = 0, Hall = 101, Attic = 305, Cellar = 899 };

}  // namespace

// A specialisation has to stand in a namespace that encloses the template, hence the break in the
// unnamed one, and before the first use for Room. The bounds must take in all enumerators: a room
// numbered 900 would need a higher most.
template <>
struct Engine::EnumSpan<Room> {
    static constexpr int least = 0;
    static constexpr int most = 899;
};

namespace {

TEST(NamesTest, AnEnumNumberedBeyondTheCountedValuesIsNamedInTheSpanItGives) {
    EXPECT_THAT(EnumValues<Room>(), ElementsAre(Room::None, Room::Hall, Room::Attic, Room::Cellar));
    EXPECT_EQ(ParseEnum<Room>("Cellar"), Room::Cellar);
    EXPECT_EQ(EnumName(static_cast<Room>(102)), "");
}

using RandomTest = EngineTest;

TEST_F(RandomTest, TheSeedAloneDecidesTheSharedDraws) {
    const auto drawAfterEffects = [this](std::uint64_t seed, int effects) {
        Restart(seed);
        // Draws from the other two generators must not advance the shared one, or the same seed
        // would give different results after 0 and 5 effects.
        for (int i = 0; i < effects; ++i) Random::Cosmetic().Range(0, Random::Fresh().Range(1, 9));
        return Random::Shared().Bits();
    };
    EXPECT_EQ(drawAfterEffects(7, 0), drawAfterEffects(7, 5));
    EXPECT_NE(drawAfterEffects(7, 0), drawAfterEffects(8, 0));
}

}  // namespace
