/*
 * Starts the real program through the shell and checks its exit status, its output and the files
 * it leaves. `Launch` sends the two output streams to `out` and `err` in the fixture's folder,
 * where each run overwrites those of the last, so a test must read them before it launches again.
 * Relative paths in the arguments resolve in that folder too.
 */
#include <algorithm>
#include <cstdlib>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/services/SaveStore.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

/// Runs the game's own program without a display, from a folder that is not its own.
class ProgramTest : public EngineTest {
protected:
    int Launch(std::string_view arguments) {
        // `XDG_DATA_HOME` points into the temporary folder, so the default save lands there. A run
        // that hangs is ended after 60 seconds, and `timeout` then reports 124.
        const std::string command =
            Fmt("cd '{0}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR='{0}' "
                "XDG_DATA_HOME='{0}' timeout 60 '{1}' {2} >out 2>err",
                folder.Path().string(), (Files::ProgramFolder() / "crystalwatch").string(), arguments);
        const int status = std::system(command.c_str());
        return WEXITSTATUS(status);
    }

    void ExpectRefusal(std::string_view arguments, int status, const std::string& message) {
        SCOPED_TRACE(arguments);
        EXPECT_EQ(Launch(arguments), status);
        const std::string said = folder.Read("err");
        EXPECT_THAT(said, HasSubstr(message));
        // One newline means the message is the whole of the error output.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }

    TempFolder folder;
};

TEST_F(ProgramTest, HelpAndVersionNeedNoDisplayAndTouchNoSave) {
    EXPECT_EQ(Launch("--version"), 0);
    EXPECT_THAT(folder.Read("out"), testing::MatchesRegex("Crystalwatch [0-9.]+\n"));
    EXPECT_EQ(Launch("--help"), 0);
    EXPECT_THAT(folder.Read("out"), HasSubstr("--save-dir"));
    EXPECT_FALSE(Files::Exists(folder / "Crystalwatch"));
}

TEST_F(ProgramTest, BadInputGivesOneLineThatNamesIt) {
    ExpectRefusal("--fast", 2, "--fast");
    ExpectRefusal("--build-type beta", 2, "beta");
    ExpectRefusal("--seed -1", 2, "--seed");
    ExpectRefusal("--assets nowhere", 1, "nowhere/");
    // The shell has already created `out` as a file for the redirection, so no folder can be made
    // beneath it.
    ExpectRefusal("--save-dir out/saves", 1, "out/saves");

    std::filesystem::create_directories(folder / "blocked/save.db");
    ExpectRefusal("--save-dir blocked", 1, "blocked/save.db: cannot be used for saving: it is a folder");

    // This test process holds the store open, which makes it the other copy that the launched
    // program runs into.
    SaveStore::Current().Open(folder / "taken");
    ExpectRefusal("--save-dir taken", 1, "another copy");
    // Deleting the folder does not release the hold, and the refused run must not bring the folder
    // back.
    std::filesystem::remove_all(folder / "taken");
    ExpectRefusal("--save-dir taken", 1, "another copy");
    EXPECT_FALSE(Files::Exists(folder / "taken"));
}

TEST_F(ProgramTest, ItFindsItsAssetsAndDataFolderButWillNotRunUnseen) {
    ExpectRefusal("", 3, "display");
    // The save exists although the run was refused, so it is opened before the missing display
    // ends the program.
    EXPECT_TRUE(Files::Exists(folder / "Crystalwatch/save.db"));

    Launch("--build-type test --seed 42");
    EXPECT_THAT(folder.Read("err"), HasSubstr("seed 42"));
}

}  // namespace
