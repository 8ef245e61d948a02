/*
 * Turns the argument list into an `Options` by giving the parser one callback per option and
 * letting it run them. The callbacks write into a local `Options`, so a field whose option is
 * absent stays empty or at its default. A run ends in one of three ways: filled options, nothing
 * after help or version, or a `UsageError`.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <map>

#include <CLI/CLI.hpp>

#include "app/Version.h"

namespace App {
namespace {

/// Stricter than the library's own conversion, which wraps a negative number round.
std::uint64_t ParseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    // "12x" yields 12 but stops before the end, and "-1", an empty text or a number beyond 64 bits
    // sets `error`, so both tests are needed.
    if (error != std::errc{} || stop != end)
        throw CLI::ValidationError("--seed", text + " is not a whole number from 0 up");
    return seed;
}

}  // namespace

std::optional<Options> ParseCommandLine(int argc, const char* const* argv) {
    const std::map<std::string, EBuildType> buildTypes{
        {"apk", EBuildType::APK}, {"video", EBuildType::Video}, {"test", EBuildType::Test}};
    Options options;

    CLI::App command("Crystalwatch: guard the crystal with a handful of heroes.", "crystalwatch");
    const auto addOption = [&](const char* name, const char* value, const char* help, auto take) {
        return command.add_option_function<std::string>(name, take, help)->option_text(value);
    };
    command.set_version_flag("--version", std::string(Title) + ' ' + Version);
    addOption("--save-dir", "FOLDER", "Where progress is kept (default: your data folder)",
              [&](const std::string& text) { options.saveFolder = text; });
    addOption("--assets", "FOLDER", "Where tables, maps and sprites are (default: beside the program)",
              [&](const std::string& text) { options.assetFolder = text; });
    // `at` finds its key because `IsMember` rejects unknown names before the callback runs.
    addOption("--build-type", "TYPE", "apk (default), video, or test: with log, frame counter and debug panel",
              [&](const std::string& text) { options.content.buildType = buildTypes.at(text); })
        ->check(CLI::IsMember(buildTypes));
    addOption("--seed", "NUMBER", "Makes the random draws repeatable (default: a new one each time)",
              [&](const std::string& text) { options.seed = ParseSeed(text); });

    try {
        // Help and version requests also arrive as exceptions. `Success` is itself a `ParseError`,
        // so its handler has to come first.
        command.parse(argc, argv);
    } catch (const CLI::Success& request) {
        command.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    return options;
}

}  // namespace App
