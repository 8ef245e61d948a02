/*
 * Routes every line through `Write`, which consults one per-run `Settings` to decide whether the
 * observer, the sink, both or neither gets it.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/Names.h"
#include "engine/core/PerRun.h"

namespace Engine::Log {
namespace {

struct Settings {
    bool enabled = true;
    Sink sink = [](Severity severity, std::string_view line) {
        fmt::print(stderr, "{}: {}\n", EnumName(severity), line);
    };
    std::function<void(std::string_view)> errorObserver;
};

}  // namespace

void SetEnabled(bool enabled) { PerRun<Settings>().enabled = enabled; }
bool IsEnabled() { return PerRun<Settings>().enabled; }
void SetSink(Sink sink) { PerRun<Settings>().sink = std::move(sink); }

void SetErrorObserver(std::function<void(std::string_view)> observer) {
    PerRun<Settings>().errorObserver = std::move(observer);
}

void Write(Severity severity, std::string_view line) {
    const Settings& settings = PerRun<Settings>();
    // Comes before the `enabled` test, so switching the log off silences the sink alone.
    if (severity == Severity::Error && settings.errorObserver) settings.errorObserver(line);
    // An empty sink drops the line, where calling it would throw.
    if (settings.enabled && settings.sink) settings.sink(severity, line);
}

}  // namespace Engine::Log
