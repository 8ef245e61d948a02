/*
 * Drives the static EventSystem with listeners that write what they hear into one string, so the
 * text shows which of them ran and in what order. A test adds listeners under a name, dispatches
 * it, and compares the text gathered since the last ring. The listeners live in shared static
 * state, so the exact strings hold only if nothing is left under "Bell" by an earlier test.
 */
#include <gmock/gmock.h>

#include "orra/event/EventSystem.h"
#include "orra/event/EventSystemExample.h"
#include "support/EngineTest.h"

using namespace Engine;
using Orra::Event::EventSystem;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Ear : public Component {
public:
    Ear(std::string& heard, char name) : m_heard(heard), m_name(name) {}

    void Hear() { m_heard += m_name; }
    void HearNumber(int number) { m_heard += std::to_string(number); }
    void HearText(const std::string& text) { m_heard += text; }
    void HearCount(int number, std::string_view text) { (m_heard += std::to_string(number)) += text; }
    // Needs no stored handle: a second Bind of the same method and object equals the callback that
    // was added. Called from a dispatch, it shortens the list being walked.
    void HearOnce() {
        Hear();
        EventSystem::RemoveListener("Bell", Bind<&Ear::HearOnce>(this));
    }

private:
    std::string& m_heard;
    char m_name;
};

class EventSystemTest : public EngineTest {
protected:
    Ear* NewEar(char name) { return &SceneObject::Create("Ear").Add<Ear>(m_heard, name); }

    // Arguments are taken by value, so a literal would arrive at Dispatch as a pointer. The text
    // test therefore dispatches its arrays directly and rings only with the pointer.
    template <class... Args>
    std::string Ring(Args... args) {
        EventSystem::Dispatch("Bell", args...);
        return std::exchange(m_heard, "");
    }

private:
    std::string m_heard;
};

TEST_F(EventSystemTest, CallsMatchingListenersInOrderAndRemovesTheFirstEqualOne) {
    Ear* a = NewEar('a');
    for (Ear* ear : {a, NewEar('b'), a}) EventSystem::AddListener("Bell", Bind<&Ear::Hear>(ear));
    EventSystem::AddListener("Bell", Bind<&Ear::HearNumber>(a));
    EXPECT_EQ(Ring(), "aba");
    EXPECT_EQ(Ring(5), "5");
    // A float is not converted for the listener of int, so neither signature matches and nobody is
    // called.
    EXPECT_EQ(Ring(5.0F), "");

    EventSystem::RemoveListener("Bell", Bind<&Ear::Hear>(a));
    EXPECT_EQ(Ring(), "ba");
    EventSystem::RemoveAllListener();
    EXPECT_EQ(Ring(), "");
}

TEST_F(EventSystemTest, TextOfEveryKindReachesTheListenersOfText) {
    Ear* ear = NewEar('a');
    EventSystem::AddListener("Bell", Bind<&Ear::HearText>(ear));
    EventSystem::AddListener("Bell", Bind<&Ear::HearCount>(ear));
    EventSystem::Dispatch("Bell", "array ");
    EventSystem::Dispatch("Bell", std::string_view("view "));
    EventSystem::Dispatch("Bell", std::string("string "));
    EventSystem::Dispatch("Bell", 2, " arrays ");
    const char* pointer = "pointer";
    EXPECT_EQ(Ring(pointer), "array view string 2 arrays pointer");
}

TEST_F(EventSystemTest, ADispatchWalksTheLiveList) {
    EventSystem::AddListener("Bell", Bind<&Ear::HearOnce>(NewEar('a')));
    EventSystem::AddListener("Bell", Bind<&Ear::Hear>(NewEar('b')));
    Ear* late = NewEar('c');
    // Ring one: a is heard and removed, b slides into place 0, place 1 is this lambda, which
    // appends c, and c is reached at place 2. Ring two: b, the lambda appends a second c, then
    // both are heard.
    EventSystem::AddListener("Bell", [late] { EventSystem::AddListener("Bell", Bind<&Ear::Hear>(late)); });
    EXPECT_EQ(Ring(), "ac");  // b moved into the place that had just been visited.
    EXPECT_EQ(Ring(), "bcc");
}

TEST_F(EventSystemTest, ANameGoesWithItsLastListener) {
    Ear* ear = NewEar('a');
    EventSystem::AddListener("Bell", Bind<&Ear::HearOnce>(ear));
    EXPECT_EQ(Ring(), "a");
    EXPECT_TRUE(logLines.empty());
    // The listener has already removed itself, and the name went with it, so this second removal
    // finds no key and logs that.
    EventSystem::RemoveListener("Bell", Bind<&Ear::HearOnce>(ear));
    EXPECT_THAT(logLines, ElementsAre("Can't find events with key Bell"));
}

TEST_F(EventSystemTest, AListenerIsDroppedWithItsComponent) {
    Ear* kept = NewEar('b');
    kept->Object().KeepAcrossScenes();
    for (Ear* ear : {NewEar('a'), kept}) EventSystem::AddListener("Bell", Bind<&Ear::Hear>(ear));
    LoadScene("Next");
    EXPECT_EQ(Ring(), "b");
    EventSystem::Log();
    EXPECT_TRUE(Logged("key = Bell\nevent = 1\n"));

    Ear* doomed = NewEar('d');
    // The lambda is tied to doomed as its owner, so both of doomed's listeners go with it and the
    // count returns to 1.
    EventSystem::AddListener("Bell", Callback<>(doomed, [doomed] { doomed->Object().DestroyNow(); }));
    EventSystem::AddListener("Bell", Bind<&Ear::Hear>(doomed));
    EXPECT_EQ(Ring(), "b");  // Destroyed by a listener before it in the same dispatch.
    logLines.clear();
    EventSystem::Log();
    EXPECT_TRUE(Logged("key = Bell\nevent = 1\n"));
}

TEST_F(EventSystemTest, TheExampleAnswersItsKeysAndTheLogGrowsByOneNameAnEntry) {
    auto& example = SceneObject::Create("Example").Add<Orra::Event::EventSystemExample>();
    EventSystem::AddListener("Bell", Bind<&Ear::Hear>(NewEar('a')));
    for (const char key : {'1', '2', '3', ' '}) Input::FeedKey(key);
    Step();
    // The space key logs one entry for each name, and each entry repeats the names before it, so
    // the last one holds both keys.
    EXPECT_THAT(logLines,
                ElementsAre("no param", "one param", "two param",
                            HasSubstr("cs : Orra::Event::EventSystemExample, event name : Test_OneParam\n"),
                            testing::AllOf(HasSubstr("key = OnTestEvent\nevent = 3\n"), HasSubstr("key = Bell\n"))));

    logLines.clear();
    example.SetEnabled(false);
    EventSystem::Dispatch("OnTestEvent");
    EXPECT_TRUE(logLines.empty());
}

}  // namespace
