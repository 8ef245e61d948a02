/*
 * Starts the built playtest program through the shell and checks its exit codes and what it
 * writes. Each launch runs inside the test's own temporary folder and overwrites `out` and `err`
 * there, so a test has to read them before it launches again. Other files stay, which lets one
 * launch find what the launch before it saved.
 */
#include <cstdlib>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/core/Strings.h"
#include "support/TempFolder.h"

using namespace Engine;
using testing::ContainsRegex;
using testing::HasSubstr;

namespace {

/// Runs the playtester's own program.
class CommandsTest : public testing::Test {
protected:
    int Launch(std::string_view arguments) const {
        const std::string command = Fmt("cd '{}' && '{}' {} >out 2>err", folder.Path().string(),
                                        (Files::ProgramFolder() / "playtest").string(), arguments);
        const int status = std::system(command.c_str());
        // `std::system` returns a wait status and not the exit code: on Linux a program that exits
        // with 1 gives 256, from which the macro takes the 1.
        return WEXITSTATUS(status);
    }

    TempFolder folder;
};

TEST_F(CommandsTest, ABattleEndsInALineOfJsonAndItsSaveIsNoStartForACampaign) {
    EXPECT_EQ(Launch("battle --map 1 --deck Chain,1 --seed 3 --fps 30 --double-speed --save-dir save"), 0);
    EXPECT_THAT(folder.Read("out"), HasSubstr("by Chain Archer\n"));
    EXPECT_THAT(folder.Read("out"),
                ContainsRegex(R"(\{"result": "win", "waves": 5, "kills": [1-9][0-9]+, "errors": 0, )"
                              R"("state_hash": "[0-9a-f]{8}"\})"
                              "\n$"));

    // The relative path names the same folder that the battle above was given, so this start meets
    // whatever that left.
    EXPECT_EQ(Launch("campaign --save-dir save"), 1);
    EXPECT_THAT(folder.Read("err"), HasSubstr("without a save"));
}

TEST_F(CommandsTest, BadInputIsNamed) {
    const std::pair<const char*, const char*> cases[]{
        {"battle --map 11", "no map 11"},          {"battle --deck Archer,Wizard", "Wizard"},
        {"battle --deck Ice,Ice", "Ice twice"},    {"battle --deck 1,2,3,4,5", "at most 4"},
        {"campaign --assets nowhere", "nowhere/"},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_NE(Launch(arguments), 0) << arguments;
        EXPECT_THAT(folder.Read("err"), HasSubstr(message));
    }
}

}  // namespace
