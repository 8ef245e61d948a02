/*
 * Runs one playtest command from the command line and turns its outcome into an exit code. Each
 * command registers its own options, then the shared session options are added to its subcommand.
 * Parsing fills both and picks the command, which then plays in a fresh session. Progress and the
 * JSON go to stdout, while complaints go to stderr, so the JSON stays the last line of stdout.
 */
#include <array>
#include <cstdio>

#include <CLI/CLI.hpp>

#include "engine/core/OrderedMap.h"
#include "engine/core/Strings.h"
#include "engine/services/Files.h"
#include "playtest/main/CheckCommands.h"
#include "playtest/main/PlayCommands.h"

using namespace Engine;

namespace Playtest {
namespace {

/// A lost battle is no failure; an error line or a game that is stuck is.
enum ExitCode { Success = 0, Failure = 1, BadUsage = 2 };

// Flushing stdout first keeps the two streams in order when both go to the same terminal or log.
void Tell(std::string_view line) {
    std::fflush(stdout);
    std::fputs(Fmt("playtest: {}\n", line).c_str(), stderr);
}

// Anything that is not two numbers becomes a zero side and fails the range check: "540", "axb" and
// "540x" are all refused. The exception is a CLI::ParseError, so Main answers it with BadUsage.
Vec2i ParseSize(const std::string& text) {
    constexpr int Shortest = 180;
    constexpr int Longest = 4096;
    const auto sides = Split(text, 'x');
    const Vec2i size =
        sides.size() == 2 ? Vec2i{ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0)} : Vec2i{};
    if (std::min(size.x, size.y) < Shortest || std::max(size.x, size.y) > Longest) {
        throw CLI::ValidationError("--size",
                                   Fmt("{} is not WIDTHxHEIGHT, each from {} to {}", text, Shortest, Longest));
    }
    return size;
}

// The options are written during parsing, through references, so they must outlive the parse. All
// subcommands share one object, which works because only one of them is chosen.
void AddSessionOptions(CLI::App& command, SessionOptions& options) {
    const auto addFolder = [&](const char* name, auto& folder, const char* help) {
        const auto take = [&folder](const std::string& text) { folder = text; };
        command.add_option_function<std::string>(name, take, help)->option_text("FOLDER");
    };
    addFolder("--assets", options.assetFolder, "Where tables, maps and sprites are (default: beside the program)");
    addFolder("--save-dir", options.saveFolder, "Where progress and events are kept (default: in memory only)");
    addFolder("--out", options.pictureFolder, "Save screenshots there");
    const auto setSize = [&options](const std::string& text) { options.windowSize = ParseSize(text); };
    command.add_option_function<std::string>("--size", setSize, "The window's size in pixels (default: 540x960)")
        ->option_text("WxH");
    command.add_option("--seed", options.seed, "The same seed plays the same game")->capture_default_str();
    command.add_option("--fps", options.framesPerSecond, "Frames in a second of the game's time")
        ->check(CLI::Range(10, 1000))
        ->capture_default_str();
}

// Repeated lines are folded into one with a count, so an error logged in every frame does not
// flood the output.
void TellErrors(const Session& session) {
    OrderedMap<std::string, int> counts;
    for (const std::string& line : session.Errors()) ++counts[line];
    for (const auto& [line, count] : counts) Tell(Fmt("error line, {} times: {}", count, line));
}

ExitCode Run(Command& command, const SessionOptions& options) {
    Session session(options);
    try {
        const Verdict verdict = command.Run(session);
        TellErrors(session);
        std::puts(verdict.json.c_str());
        return verdict.isClean && session.Errors().empty() ? Success : Failure;
    } catch (...) {
        // Errors gathered before the exception are told here, while the session still exists; main
        // then reports the exception itself, and no JSON is printed.
        TellErrors(session);
        throw;
    }
}

ExitCode Main(int argc, char** argv) {
    // Owns the commands until Run is over, since the parser's callbacks and the chosen pointer
    // refer to them.
    const std::array commands{BattleCommand(), CampaignCommand(), MonkeyCommand(), TourCommand()};
    SessionOptions options{.assetFolder = Files::ProgramFolder() / "assets"};
    Command* chosen = nullptr;

    CLI::App program("Plays Crystalwatch without a window, as a finger would. The last line is JSON.", "playtest");
    // Exactly one subcommand must be given, so a parse that succeeds has set the chosen pointer.
    program.require_subcommand(1);
    for (const auto& command : commands) {
        CLI::App& subcommand = *program.add_subcommand(command->name, command->purpose);
        command->AddOptions(subcommand);
        AddSessionOptions(subcommand, options);
        subcommand.callback([&] { chosen = command.get(); });
    }

    try {
        program.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // A request such as --help arrives as an exception too. Success derives from ParseError,
        // so it has to be caught first, or help would count as bad usage.
        program.exit(request);
        return Success;
    } catch (const CLI::ParseError& error) {
        Tell(Fmt("{} (see --help)", error.what()));
        return BadUsage;
    }
    return Run(*chosen, options);
}

}  // namespace
}  // namespace Playtest

int main(int argc, char** argv) {
    try {
        return Playtest::Main(argc, argv);
    } catch (const std::exception& error) {
        Playtest::Tell(error.what());
        return Playtest::Failure;
    }
}
