#pragma once

#include "corvane/SimpleCallback.h"

namespace Corvane {

/// Work that must be finished before the next scene is loaded.
class LoadingTask {
public:
    SimpleEvent OnTaskCompleted;

    virtual ~LoadingTask() = default;

    /// Called once a frame when its turn has come, until it sets `isActive` or completes.
    virtual void Activate() = 0;

    void CompleteTask() {
        isFinished = true;
        OnTaskCompleted();
    }

    bool IsActive() const { return isActive; }
    bool IsFinished() const { return isFinished; }

protected:
    bool isActive = false;

private:
    bool isFinished = false;
};

}  // namespace Corvane
