#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

#include "engine/core/Strings.h"

namespace Engine {

/// Stops the program. Its text is one line for the user, and goes to standard error in every build.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Log {

enum class Severity { Info, Warning, Error };
using Sink = std::function<void(Severity, std::string_view line)>;

/// The log is on until it is switched off.
void SetEnabled(bool enabled);
bool IsEnabled();
/// Takes the lines in place of standard error.
void SetSink(Sink sink);
/// Hears every error, also while the log is off.
void SetErrorObserver(std::function<void(std::string_view line)> observer);

void Write(Severity severity, std::string_view line);

template <class... Args>
void Info(FormatString<Args...> format, Args&&... args) {
    if (IsEnabled()) Write(Severity::Info, Fmt(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(FormatString<Args...> format, Args&&... args) {
    if (IsEnabled()) Write(Severity::Warning, Fmt(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(FormatString<Args...> format, Args&&... args) {
    Write(Severity::Error, Fmt(format, std::forward<Args>(args)...));
}

}  // namespace Log

/// Calls into code that the engine does not control. An exception ends that call alone, as an error
/// line, and the frame goes on; only a `FatalError` gets through.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        Log::Write(Log::Severity::Error, error.what());
    }
}

}  // namespace Engine
