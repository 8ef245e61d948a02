#pragma once

#include <string>

#include "engine/core/Log.h"

/// The text of the `FatalError` that the call throws; empty when it throws none.
template <class Call>
std::string FatalErrorOf(Call&& call) {
    try {
        call();
    } catch (const Engine::FatalError& error) {
        return error.what();
    }
    return {};
}
