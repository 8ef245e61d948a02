#pragma once

#include <string>

#include "playtest/Session.h"

namespace CLI {
class App;
}

namespace Playtest {

/// How a command has gone.
struct Verdict {
    std::string json;  ///< Its last line of output.
    bool isClean = true;
};

/// One of the things that the program can be asked to do.
class Command {
public:
    Command(std::string name, std::string purpose) : name(std::move(name)), purpose(std::move(purpose)) {}
    virtual ~Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    const std::string name;
    const std::string purpose;

    /// Its own, beside the session's options, which all commands have.
    virtual void AddOptions(CLI::App& command) = 0;
    /// It may print lines of its own ahead of the verdict.
    virtual Verdict Run(Session& session) = 0;
};

}  // namespace Playtest
