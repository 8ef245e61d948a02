#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>

#include <malloc.h>

#include "app/CommandLine.h"
#include "app/Version.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scenes.h"
#include "engine/platform/Window.h"
#include "engine/services/Files.h"
#include "engine/services/PlayerFiles.h"
#include "engine/services/RumbleHaptics.h"
#include "engine/services/SaveStore.h"
#include "game/data/SceneNames.h"

using namespace Engine;

namespace App {
namespace {

/// play.sh relies on `NoWindow`.
enum ExitCode { Success = 0, Failure = 1, BadUsage = 2, NoWindow = 3 };

void Tell(std::string_view line) { std::fputs(Fmt("crystalwatch: {}\n", line).c_str(), stderr); }

Application ApplicationFor(const Options& options) {
    const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
    return {.version = Version,
            .assetFolder = options.assetFolder.value_or(Files::ProgramFolder() / "assets"),
            .seed = options.seed ? *options.seed : std::random_device{}(),
            .unixStartTime = now.count()};
}

void OpenSave(const Options& options) {
    const std::filesystem::path folder = options.saveFolder ? *options.saveFolder : Files::UserDataFolder(Title);
    if (folder.empty()) throw FatalError("there is no folder for the save; name one with --save-dir");
    KeepPlayerFilesIn(folder);
    if (const std::string_view notice = SaveStore::Current().Notice(); !notice.empty()) {
        Tell(Fmt("{}: {}", folder.string(), notice));
    }
}

ExitCode Play(const Options& options) {
    Runtime runtime(ApplicationFor(options));
    Content::Install(options.content);
    Log::Info("{} {}, seed {}", Title, Version, Application::Current().seed);
    try {
        OpenSave(options);
    } catch (const FatalError& error) {
        // Someone who started the game from a desktop would not see standard error.
        Tell(error.what());
        Window::ShowRefusal(Title, Fmt("The game cannot start.\n\n{}", error.what()));
        return Failure;
    }

    std::optional<Window> window;
    try {
        window.emplace(Title);
    } catch (const FatalError& error) {
        Tell(error.what());
        return NoWindow;
    }
    Audio::OpenDevice();
    Haptics::Use<RumbleHaptics>();

    Scenes::Load(SceneNames::Start);
    window->Run(runtime);
    return Success;
}

}  // namespace
}  // namespace App

int main(int argc, char** argv) {
    std::signal(SIGXFSZ, SIG_IGN);  // A limit on file sizes is then a failed write, like a full disk.
    // Blocks of a megabyte or more, such as textures and drawing targets, go back to the system as soon as they
    // are freed. Left to itself, the allocator raises that bar after each such block and keeps what a scene
    // freed, so that the map page's pictures still weighed on the battle that followed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 20);
    try {
        const std::optional<App::Options> options = App::ParseCommandLine(argc, argv);
        return options ? App::Play(*options) : App::Success;
    } catch (const App::UsageError& error) {
        App::Tell(Fmt("{} (see --help)", error.what()));
        return App::BadUsage;
    } catch (const std::exception& error) {
        App::Tell(error.what());
        return App::Failure;
    }
}
