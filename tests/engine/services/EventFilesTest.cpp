/*
 * Runs the analytics and publisher services against a temporary folder and compares the exact
 * lines they append, then checks how a full event file rolls over into a single older one.
 */
#include "engine/services/EventFiles.h"
#include "engine/services/PlayerFiles.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

using namespace Engine;

namespace {

class EventFilesTest : public EngineTest {
protected:
    TempFolder folder;
};

TEST_F(EventFilesTest, EventsAreLinesInTheSaveFolder) {
    folder.Write("remote-config.json", R"({"difficulty": "1.5"})");
    KeepPlayerFilesIn(folder.Path());
    Analytics::Current().DesignEvent("game:map_1", 3);
    Publisher::Current().GameStarted(2);
    Publisher::Current().GameFinished(false, 4, 2);

    EXPECT_EQ(folder.Read("analytics.jsonl"), "{\"time\":0,\"event\":\"game:map_1\",\"value\":3.0}\n");
    EXPECT_EQ(folder.Read("publisher.jsonl"),
              "{\"time\":0,\"event\":\"game_started\",\"map\":2}\n"
              "{\"time\":0,\"event\":\"game_finished\",\"won\":false,\"wave\":4,\"map\":2}\n");
    EXPECT_EQ(Analytics::Current().RemoteValue("difficulty", "none"), "1.5");
}

TEST_F(EventFilesTest, AFullFileDropsItsOldestEvents) {
    const auto line = [](int number) { return Fmt("{{\"time\":0,\"event\":\"{}\"}}\n", number); };
    // The limit is exactly two lines; one-digit numbers keep all lines equally long.
    const EventFile events(folder / "events", 2 * line(0).size());
    for (int number = 1; number <= 7; ++number) events.Append(Fmt("{}", number), {});
    EXPECT_EQ(folder.Read("events.old"), line(5) + line(6));
    EXPECT_EQ(folder.Read("events"), line(7));
}

}  // namespace
