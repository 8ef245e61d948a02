/*
 * Drives the save store through real files, processes and signals to show that progress outlives
 * kills, damage, deletion, full disks and rival copies. A test usually plays a run or two, spoils
 * something in the folder, reopens the store and compares what it loads, what it tells the player
 * and which files it set aside. Closing writes too, so whether a file is changed before or after
 * Restart decides which path is tested: a store still open can repair the save from memory, while
 * a new one has only the disk. The helpers that fork close the store first, so that the child can
 * take the folder.
 */
#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Random.h"
#include "engine/services/SaveDatabase.h"
#include "engine/services/SaveStore.h"
#include "support/EngineTest.h"
#include "support/Fatal.h"
#include "support/TempFolder.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

struct Pet {
    std::string name;
    float weight = 0;

    bool operator==(const Pet&) const = default;

    // Taking `self` as `auto&` lets one list of fields serve both a const Pet being written and a
    // mutable one being read, so the two cannot drift apart.
    static void SaveFields(auto& self, auto&& field) {
        field("name", self.name);
        field("weight", self.weight);
    }
};

using Pets = OrderedMap<int, Pet>;

/// What a player, or something else, may do to the save while the game runs.
struct Spoiling {
    const char* name;
    // A plain function pointer, so the lambdas below cannot capture; what they need comes in
    // through the folder.
    void (*spoil)(const TempFolder& folder);
};

const Spoiling FolderDeleted{"the folder deleted",
                             [](const TempFolder& folder) { std::filesystem::remove_all(folder.Path()); }};
// A rename puts another file under the name, while a store that has the old one open still holds
// that one. The two spoilings in place change the very file that is open.
const Spoiling GarbageMovedOver{"garbage moved over the save", [](const TempFolder& folder) {
                                    folder.Write("garbage", "garbage");
                                    std::filesystem::rename(folder / "garbage", folder / "save.db");
                                }};
const Spoiling TruncatedInPlace{"the save truncated in place",
                                [](const TempFolder& folder) { std::filesystem::resize_file(folder / "save.db", 0); }};
const Spoiling OverwrittenInPlace{"the save overwritten in place", [](const TempFolder& folder) {
                                      // Opening for both reading and writing does not truncate, so
                                      // only the first seven bytes change and the length stays the
                                      // same.
                                      std::fstream(folder / "save.db", std::ios::in | std::ios::out) << "garbage";
                                  }};

/// While it lives, no file can be written to.
class FullDisk {
public:
    // Writing beyond the size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write fails with an error that the store can handle.
    FullDisk() : m_handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        // Only the soft limit drops to 0. The hard limit stays, as an ordinary process could not
        // raise it again afterwards.
        const rlimit none{0, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit goes back before the handler, so that no write can meet the limit with the
        // deadly default in force.
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    void (*m_handler)(int);
    rlimit m_limit{};
};

class SaveStoreTest : public EngineTest {
protected:
    static SaveStore& Store() { return SaveStore::Current(); }

    void Reopen() {
        Restart();
        Store().Open(folder.Path());
    }

    /// Leaves gold 1 in the backup and gold 2 in the closed database.
    void PlayTwice() {
        // The second opening falls between the two saves, which is why the backup stays one value
        // behind the database.
        for (const int gold : {1, 2}) {
            Reopen();
            Store().Save("Gold", gold);
        }
        Restart();
    }

    /// Has another process save rising numbers, kills it at work, and returns the last that it reported saved.
    int KillWriterAfter(int saves) {
        // Closed before the fork, so that the child does not inherit an open database and finds
        // the folder free.
        Restart();
        int channel[2]{};
        EXPECT_EQ(pipe(channel), 0);
        const pid_t writer = fork();
        if (writer == 0) SaveForEver(channel[1]);
        // The parent must give up its copy of the writing end, or the reads below would wait for
        // ever once the writer is dead.
        close(channel[1]);

        int reported = 0;
        // Reading goes on after the kill until the pipe is empty, so numbers reported between the
        // chosen save and the death count too. The result may therefore be higher than the number
        // at which the kill was sent.
        for (int heard = 1; read(channel[0], &reported, sizeof reported) == sizeof reported; ++heard) {
            if (heard == saves) kill(writer, SIGKILL);
        }
        close(channel[0]);
        int status = 0;
        waitpid(writer, &status, 0);
        // Tells the intended kill from a writer that failed by itself and left with status 1 or
        // another signal.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        return reported;
    }

    /// Runs `body` in another process, on a new run, and says whether a kill ended it.
    bool KilledInChild(const std::function<void()>& body) {
        Restart();
        const pid_t child = fork();
        if (child == 0) {
            body();
            // Leaves at once, without running the destructors and exit handlers that the child
            // copied from the test runner. Status 0 makes the caller return false when no kill
            // came.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    /// The names in the folder, in order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Being noexcept, it ends the child on an exception instead of unwinding into the copied test
    // runner. The parent then sees a signal other than SIGKILL and fails.
    [[noreturn]] void SaveForEver(int channel) noexcept {
        Store().Open(folder.Path());
        // Goes on from the stored number, so the values keep rising when the same folder is used
        // for several kills.
        for (int number = Store().Load("Paid", 0) + 1;; ++number) {
            {
                const SaveBatch batch;
                Store().Save("Paid", number);
                Store().Save("Received", number);
            }
            // Reports only after the batch has closed, so each number the parent hears belongs to
            // a finished write.
            if (write(channel, &number, sizeof number) < 0) _exit(1);
        }
    }

    TempFolder folder;
};

TEST_F(SaveStoreTest, ValuesComeBackExactlyAndInOrder) {
    // The keys 9, -2, 10 are sorted neither as numbers nor as text, so a container that sorts them
    // would fail. 0.1F and 1e-30F have no exact binary value and show whether floats survive the
    // trip through text.
    const Pets pets{{9, {"水晶 \"Rex\"", 0.1F}}, {-2, {"", 3}}, {10, {"Tom", 1e-30F}}};
    Reopen();
    EXPECT_EQ(Store().Load("Pets", pets), pets);
    EXPECT_FALSE(Store().KeyExists("Pets"));
    Store().Save("Pets", pets);
    Store().Save("Flags", std::vector{true, false});

    Reopen();
    EXPECT_EQ(Store().Load("Pets", Pets{}), pets);
    EXPECT_EQ(Store().Load("Flags", std::vector<bool>{}), (std::vector{true, false}));
    EXPECT_EQ(Store().Notice(), "");
}

TEST_F(SaveStoreTest, AWrongValueGivesTheDefaultAndItsTextIsKept) {
    const auto expectRejected = []<class T>(T fallback, const std::vector<std::string>& texts) {
        for (const std::string& text : texts) {
            SaveStore store;
            store.Import({{"Key", text}});
            EXPECT_EQ(store.Load("Key", fallback), fallback) << text;
            // A second load of the same bad text must not keep it twice: the store ends with `Key`
            // and `Key.kept-1` alone.
            store.Load("Key", fallback);
            store.Save("Key", fallback);
            EXPECT_EQ(store.Stored().size(), 2U);
            EXPECT_EQ(store.Stored().at("Key.kept-1"), text);
        }
    };
    // 2147483648 is one more than an int holds, and 18446744073709551615 would become -1 if it
    // were merely cut to 32 bits. The 100000 nested brackets would exhaust the stack of a parser
    // that recurses without a limit.
    expectRejected(7, {"", "null", "true", "1.5", "\"1\"", "2147483648", "18446744073709551615", "1 2", "\xFF",
                       std::string(100000, '[') + std::string(100000, ']')});
    // A float ends near 3.4e38 and a double near 1.8e308, so the first number is too large for one
    // and the second for both.
    expectRejected(7.0F, {"1e39", "1e999", "NaN"});
    expectRejected(true, {"0"});
    // The 5 differs from the fallback's 1, so an array that was filled halfway before being
    // refused would show.
    expectRejected(std::array{1, 0}, {"[5]", "[5,1,1]", "[5,\"1\"]", "{}", "[5,"});
    expectRejected(Pets{}, {"[]", R"({"x":{"name":"a","weight":1}})", R"({"1":{"name":"a"}})", R"({"1":4})"});
}

TEST_F(SaveStoreTest, WhatWasSavedSurvivesAKillAndABatchIsNeverSplit) {
    // The folder is not cleared between rounds, so each writer also has to recover what the killed
    // one before it left.
    for (const int saves : {1, 7, 40}) {
        const int reported = KillWriterAfter(saves);
        Reopen();
        // More than the reported number is allowed: the writer may die after a batch has landed
        // but before it could report it.
        EXPECT_GE(Store().Load("Paid", 0), reported);
        EXPECT_EQ(Store().Load("Received", 0), Store().Load("Paid", 0));
        EXPECT_EQ(Store().Notice(), "");
    }
}

TEST_F(SaveStoreTest, NestedBatchesAreOneWriteAndNothingLandsAfterAStop) {
    // Only one write may land, so if the inner batch wrote at its end, `B` would be lost.
    Store().StopAfterWrites(1);
    {
        const SaveBatch outer;
        {
            const SaveBatch inner;
            Store().Save("A", 1);
        }
        Store().Save("B", 2);
        // Inside the batch, loads already see the new value while nothing is stored yet.
        EXPECT_EQ(Store().Load("A", 0), 1);
        EXPECT_TRUE(Store().Stored().empty());
    }
    // This comes after the one permitted write and is dropped, so `A` is still 1 below.
    Store().Save("A", 3);
    EXPECT_TRUE(Store().HasStopped());
    EXPECT_EQ(Store().Stored(), (SaveEntries{{"A", "1"}, {"B", "2"}}));
}

TEST_F(SaveStoreTest, EachDamagedFileIsKeptAndTheLastGoodStartComesBack) {
    PlayTwice();
    const std::string sound = folder.Read("save.db");
    std::string noise(sound.size(), '\0');
    for (char& byte : noise) byte = static_cast<char>(Random::Range(0, 256));
    // From nothing at all to a file whose first 4096 bytes are sound. The cut at 60 falls inside
    // the 100-byte header of the database.
    const std::vector<std::string> ruins{"",
                                         "x",
                                         sound.substr(0, 60),
                                         sound.substr(0, sound.size() / 2),
                                         noise,
                                         sound.substr(0, 4096) + noise.substr(4096)};

    for (const std::string& ruin : ruins) {
        // Closes the store before the ruin is written; an open one would notice the damage when
        // closing and write the save again.
        Restart();
        folder.Write("save.db", ruin);
        Reopen();
        // The backup's 1 and not the database's 2. No round saves anything, so the backup stays
        // good for the next one.
        EXPECT_EQ(Store().Load("Gold", 0), 1);
        EXPECT_THAT(Store().Notice(), HasSubstr("earlier copy"));
    }
    // The numbers follow the order of the damage, and each ruin is kept byte for byte.
    for (std::size_t i = 0; i < ruins.size(); ++i) EXPECT_EQ(folder.Read(Fmt("save.db.damaged-{}", i + 1)), ruins[i]);

    Store().Save("Gold", 3);
    Reopen();
    EXPECT_EQ(Store().Load("Gold", 0), 3);
    EXPECT_EQ(Store().Notice(), "");
}

TEST_F(SaveStoreTest, NoSingleSpoiltByteKeepsTheGameFromStartingAndSaving) {
    PlayTwice();
    const std::string sound = folder.Read("save.db");
    for (std::size_t at = 0; at < sound.size(); ++at) {
        if (at >= 100 && sound[at] == 0) continue;  // Past the header, this is unused space.
        SCOPED_TRACE(at);
        std::string spoilt = sound;
        // Inverting all eight bits makes sure that the byte differs, whatever it was.
        spoilt[at] = static_cast<char>(~spoilt[at]);
        Restart();
        folder.Write("save.db", spoilt);
        Reopen();
        Store().Save("Gold", 5);
        // Which gold was loaded is left open, since it depends on the byte. Required is only that
        // the store opens and that the next save reaches the disk. ASSERT stops at the first bad
        // position instead of failing for thousands.
        ASSERT_EQ(Store().WriteCount(), 1);
    }
}

TEST_F(SaveStoreTest, TheJournalOfARuinedFileIsKeptToo) {
    // A killed writer never closes its database, so its last saves are still in the journal beside
    // it.
    KillWriterAfter(3);
    const std::string journal = folder.Read("save.db-wal");
    folder.Write("save.db", "");
    Reopen();
    EXPECT_EQ(folder.Read("save.db-wal.damaged-1"), journal);
}

TEST_F(SaveStoreTest, WithTheBackupRuinedTooANewGameBegins) {
    PlayTwice();
    folder.Write("save.db", "ruined");
    // JSON that breaks off after the colon, so neither the save nor its backup can be read.
    folder.Write("save-backup.json", "{\"Gold\":");
    Reopen();
    EXPECT_FALSE(Store().KeyExists("Gold"));
    EXPECT_THAT(Store().Notice(), HasSubstr("new game"));
    EXPECT_EQ(folder.Read("save-backup.json.damaged-1"), "{\"Gold\":");
}

TEST_F(SaveStoreTest, OnAFullDiskTheSaveOpensAndAFailedWriteLandsWithTheNext) {
    PlayTwice();
    const std::string backup = folder.Read("save-backup.json");
    {
        const FullDisk full;
        Reopen();
        Store().Save("Gold", 3);
        Reopen();
        // Gold 3 never reached the disk and went with its run, so this loads 2 and `Gems` becomes
        // 2.
        Store().Save("Gems", Store().Load("Gold", 0));
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("cannot be written"), HasSubstr("cannot be written")));
    EXPECT_THAT(Store().Notice(), HasSubstr("cannot be saved"));
    // Opening on the full disk must not have harmed the backup while trying to renew it.
    EXPECT_EQ(folder.Read("save-backup.json"), backup);

    // The disk has room again: this write also carries `Gems`, which had been waiting in memory.
    Store().Save("Wave", 4);
    EXPECT_EQ(Store().Notice(), "");
    Reopen();
    EXPECT_EQ(Store().Stored(), (SaveEntries{{"Gems", "2"}, {"Gold", "2"}, {"Wave", "4"}}));
}

TEST_F(SaveStoreTest, WhatIsDeletedInUseIsMadeAgainAtTheNextWriteOrAtCloseWithAllOfTheSave) {
    for (const std::string deleted : {"", "save.db", "save.lock"}) {  // "": the whole folder
        SCOPED_TRACE(deleted);
        Restart();
        // Cleared only after closing, as closing would make the folder again.
        std::filesystem::remove_all(folder.Path());
        PlayTwice();
        Reopen();
        const std::string backup = folder.Read("save-backup.json");
        Store().Save("Gems", 5);
        std::filesystem::remove_all(deleted.empty() ? folder.Path() : folder / deleted);

        Store().Save("Wave", 4);
        EXPECT_EQ(Store().Notice(), "");
        // The backup comes back too, with the content it had at this run's start and not with the
        // newer values.
        EXPECT_EQ(folder.Read("save-backup.json"), backup);
        // The lock must hold again after its own file was deleted.
        EXPECT_THAT(FatalErrorOf([&] { SaveStore().Open(folder.Path()); }), HasSubstr("another copy"));
        Reopen();
        EXPECT_EQ(Store().Stored(), (SaveEntries{{"Gems", "5"}, {"Gold", "2"}, {"Wave", "4"}}));

        // Closing the game is a write too.
        std::filesystem::remove_all(deleted.empty() ? folder.Path() : folder / deleted);
        // Here the store closes with files missing and no save after the deletion, so closing
        // alone has to put everything back.
        Reopen();
        EXPECT_EQ(Store().Stored(), (SaveEntries{{"Gems", "5"}, {"Gold", "2"}, {"Wave", "4"}}));
    }
}

TEST_F(SaveStoreTest, AFailedWriteIsToldOfByItsCauseAndAnotherCopysFolderIsLeftAlone) {
    Reopen();
    Store().Save("Gold", 1);
    std::filesystem::remove_all(folder.Path());
    // An ordinary file now has the folder's name, so the folder cannot be made again.
    std::ofstream(folder.Path()) << "in the way";
    Store().Save("Gems", 2);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("a file is in the way")));
    EXPECT_EQ(Store().Notice(), "Your progress cannot be saved: a file is where its folder was.");

    // A copy that knows only the lock in the folder, such as one of an older build.
    std::filesystem::remove(folder.Path());
    std::filesystem::create_directory(folder.Path());
    folder.Write("save.db", "the other copy's");
    {
        // Taken by hand to stand for the other copy, while this store is still running with
        // unsaved values.
        const Files::Lock other(folder / "save.lock");
        Store().Save("Wave", 3);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("another copy")));
        EXPECT_EQ(Store().Notice(), "Your progress cannot be saved: another copy of the game has it.");
        // Nothing was added beside the other copy's two files, not even a draft.
        EXPECT_EQ(Names(), (std::vector<std::string>{"save.db", "save.lock"}));
    }
    {
        // The other lock is gone, so the cause changes to the full disk and the notice must change
        // with it.
        const FullDisk full;
        Store().Save("Level", 4);
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("cannot be written")));
    EXPECT_EQ(Store().Notice(), "Your progress cannot be saved: the disk is full.");
    EXPECT_EQ(folder.Read("save.db"), "the other copy's");

    // Once it is gone, what it left is set aside by why, and nothing of this copy's is lost.
    Restart();
    // The suffix tells the reason: `replaced` for another file under the save's name, `changed`
    // for the store's own file altered in place, `damaged` for one that could not be read when
    // opening.
    EXPECT_EQ(folder.Read("save.db.replaced-1"), "the other copy's");
    Reopen();
    // Gems, Wave and Level each failed to be written at first; closing wrote them all together.
    EXPECT_EQ(Store().Stored(), (SaveEntries{{"Gems", "2"}, {"Gold", "1"}, {"Level", "4"}, {"Wave", "3"}}));
    EXPECT_EQ(Store().Notice(), "");
}

TEST_F(SaveStoreTest, AFolderThatMayNotBeWrittenToIsToldOfAsSuch) {
    // Checked directly, because a read-only file system is hard to set up in a test.
    EXPECT_EQ(SaveDatabase::Error::OfSystem("", EACCES).problem, SaveProblem::NotAllowed);
    EXPECT_EQ(SaveDatabase::Error::OfSystem("", EROFS).problem, SaveProblem::NotAllowed);
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not hold for the superuser";
    Reopen();
    Store().Save("Gold", 1);
    // With the file gone, the next write has to create one, and that needs the right to write to
    // the folder. Writing to a file that exists would not.
    std::filesystem::remove(folder / "save.db");
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    Store().Save("Gems", 2);
    // Given back before the checks, so that the folder can be cleaned up whatever they find.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("cannot be written")));
    EXPECT_EQ(Store().Notice(), "Your progress cannot be saved: its folder may not be written to.");
}

TEST_F(SaveStoreTest, NoSecondCopyTakesTheFolderWhileTheFirstRunsEvenWithTheFolderDeleted) {
    for (const bool secondClosesFirst : {true, false}) {
        SCOPED_TRACE(secondClosesFirst ? "the second closes first" : "the first closes first");
        Restart();
        std::filesystem::remove_all(folder.Path());
        Reopen();
        Store().Save("Gold", 1);
        std::filesystem::remove_all(folder.Path());

        // On the heap, so that the test can choose when the refused store closes: before the first
        // or after it.
        auto second = std::make_unique<SaveStore>();
        // The lock file went with the folder, so the refusal cannot rest on that file alone.
        EXPECT_THAT(FatalErrorOf([&] { second->Open(folder.Path()); }), HasSubstr("another copy"));
        EXPECT_FALSE(Files::Exists(folder.Path()));  // It made nothing.
        Store().Save("Gems", 2);
        if (secondClosesFirst) second.reset();
        std::filesystem::remove_all(folder.Path());  // Closing makes it again.
        Restart();
        // Does nothing if the second has closed already. Otherwise a store that never opened
        // closes last and must not touch what the first one wrote.
        second.reset();

        Reopen();
        EXPECT_EQ(Store().Stored(), (SaveEntries{{"Gems", "2"}, {"Gold", "1"}}));
        // Neither a draft nor a copy set aside may be left over.
        EXPECT_EQ(Names(), (std::vector<std::string>{"save-backup.json", "save.db", "save.db-wal", "save.lock"}));
    }
}

TEST_F(SaveStoreTest, AKillAtAnyStepOfARemakeLeavesTheNewestSaveWhereTheNextStartReadsIt) {
    for (const Spoiling& spoiling : {FolderDeleted, GarbageMovedOver, TruncatedInPlace, OverwrittenInPlace}) {
        for (const SaveStep step : {SaveStep::DraftIsWhole, SaveStep::OldIsAside}) {
            SCOPED_TRACE(Fmt("{}, killed at step {}", spoiling.name, static_cast<int>(step)));
            Restart();
            std::filesystem::remove_all(folder.Path());
            PlayTwice();
            // If the chosen step were never reached, the child would leave normally and this would
            // fail. So it also shows that each spoiling leads to a remake that passes through both
            // steps.
            EXPECT_TRUE(KilledInChild([&] {
                Store().Open(folder.Path());
                Store().Save("Gems", 5);
                spoiling.spoil(folder);
                Store().OnSaveStep([&](SaveStep reached) {
                    if (reached == step) kill(getpid(), SIGKILL);
                });
                Store().Save("Wave", 4);
            }));
            Reopen();
            // Wave 4 is there although its Save never returned: the finished draft already held
            // it, and the next start found it.
            EXPECT_EQ(Store().Stored(), (SaveEntries{{"Gems", "5"}, {"Gold", "2"}, {"Wave", "4"}}));
            EXPECT_EQ(Store().Notice(), "");
        }
    }
}

TEST_F(SaveStoreTest, ADraftThatAnOlderBuildBeganIsNotTakenForTheSave) {
    PlayTwice();
    std::string unmarked = folder.Read("save.db");
    // Zero stands for a draft without the mark that a finished one carries.
    std::fill_n(unmarked.begin() + 60, 4, '\0');  // The header's user version.
    Reopen();
    Store().Save("Gold", 3);
    Restart();
    // The draft holds gold 2 and the save gold 3, so the value loaded shows which of them was
    // used.
    folder.Write("save.db.new", unmarked);
    Reopen();
    EXPECT_EQ(Store().Load("Gold", 0), 3);
    EXPECT_FALSE(Files::Exists(folder / "save.db.new"));
}

TEST_F(SaveStoreTest, DamageDoneToTheSaveInPlaceIsNoticedAtTheNextWriteOrAtCloseAndSetAside) {
    for (const Spoiling& spoiling : {TruncatedInPlace, OverwrittenInPlace}) {
        for (const bool atClose : {false, true}) {
            SCOPED_TRACE(Fmt("{}, {}", spoiling.name, atClose ? "then closed" : "then saved"));
            Restart();
            std::filesystem::remove_all(folder.Path());
            PlayTwice();
            Reopen();
            Store().Save("Gems", 5);
            spoiling.spoil(folder);
            // Read before the store can react, to compare with the copy it sets aside.
            const std::string spoilt = folder.Read("save.db");
            if (!atClose) {
                Store().Save("Wave", 4);
                EXPECT_EQ(Store().Notice(), "");
            }
            Reopen();
            EXPECT_EQ(Store().Load("Gems", 0), 5);
            // When the damage is met at close, `Wave` was never saved and the default 0 comes
            // back.
            EXPECT_EQ(Store().Load("Wave", 0), atClose ? 0 : 4);
            EXPECT_EQ(folder.Read("save.db.changed-1"), spoilt);
            EXPECT_EQ(Store().Notice(), "");
        }
    }

    // Nor does damage done while a write is under way pass for the game's own change.
    Restart();
    std::filesystem::remove_all(folder.Path());
    PlayTwice();
    Reopen();
    Store().OnSaveStep([&](SaveStep step) {
        // Strikes just as a commit begins, so the file changes at the same moment for two reasons.
        // An empty file is left as it is.
        if (step == SaveStep::Committing && folder.Read("save.db").size() > 0) TruncatedInPlace.spoil(folder);
    });
    Store().Save("Gems", 5);
    Store().Save("Wave", 4);
    Reopen();
    EXPECT_EQ(Store().Stored(), (SaveEntries{{"Gems", "5"}, {"Gold", "2"}, {"Wave", "4"}}));
    EXPECT_EQ(folder.Read("save.db.changed-1"), "");

    // An older save copied over it through the same file is no more the newest than garbage is.
    PlayTwice();
    const std::string older = folder.Read("save.db");
    Reopen();
    Store().Save("Gold", 3);
    // Opening for output truncates and refills the same file. The content is a sound database with
    // gold 2, so checking whether it can be read would not reveal the change.
    std::ofstream(folder / "save.db", std::ios::binary) << older;
    Store().Save("Gems", 6);
    Reopen();
    EXPECT_EQ(Store().Load("Gold", 0), 3);
    EXPECT_EQ(Store().Load("Gems", 0), 6);
}

TEST_F(SaveStoreTest, DamageThatNoWriteSawCostsOnlyWhatCameAfterTheLastBackup) {
    Reopen();
    Store().Save("Gold", 1);
    // Fixes gold 1 in the backup; the 2 saved next exists only in the database that is then
    // truncated.
    Store().KeepBackup();
    Store().Save("Gold", 2);
    TruncatedInPlace.spoil(folder);
    Store().StopAfterWrites(0);  // Killed before the next write could notice.
    Reopen();
    EXPECT_EQ(Store().Load("Gold", 0), 1);
    EXPECT_THAT(Store().Notice(), HasSubstr("earlier copy"));
}

TEST_F(SaveStoreTest, ASecondCopyAndAnUnusableFolderAreRefused) {
    Reopen();
    EXPECT_THAT(FatalErrorOf([&] { SaveStore().Open(folder.Path()); }), HasSubstr("another copy"));
    Store().Save("Gold", 1);

    // An ordinary file as the parent makes it impossible to create the folder `saves`.
    folder.Write("file", "");
    EXPECT_THAT(FatalErrorOf([&] { SaveStore().Open(folder / "file/saves"); }),
                HasSubstr("file/saves: cannot be used for saving: a file is in the way of the folder"));
    // Makes a folder with the name that the database file should have.
    std::filesystem::create_directories(folder / "other/save.db");
    EXPECT_THAT(FatalErrorOf([&] { SaveStore().Open(folder / "other"); }),
                HasSubstr("other/save.db: cannot be used for saving: it is a folder"));
    // The refused attempts must not have disturbed the store that was already running.
    Reopen();
    EXPECT_EQ(Store().Load("Gold", 0), 1);
}

}  // namespace
