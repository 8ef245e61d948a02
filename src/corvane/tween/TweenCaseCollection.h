#pragma once

#include <memory>
#include <vector>

#include "corvane/tween/TweenCase.h"

namespace Corvane {

/// Cases that are handled as one. Copies refer to the same collection, which reports even if none is kept.
class TweenCaseCollection {
public:
    void AddTween(TweenCase& tweenCase);
    TweenCaseCollection& operator+=(TweenCase& tweenCase) {
        AddTween(tweenCase);
        return *this;
    }
    friend TweenCaseCollection operator+(TweenCaseCollection collection, TweenCase& tweenCase) {
        return collection += tweenCase;
    }

    /// Runs when the last of the cases completes; never, if one is killed.
    void OnComplete(SimpleCallback callback) { m_shared->tweensCompleted.Add(std::move(callback)); }
    bool IsComplete() const;
    void Complete() { TweenExtensions::CompleteActive(m_shared->tweenCases); }
    void Kill() { TweenExtensions::KillActive(m_shared->tweenCases); }

private:
    struct Shared {
        std::vector<TweenHandle> tweenCases;
        SimpleEvent tweensCompleted;
        int completedTweensCount = 0;
        int tweensCount = 0;
    };

    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
};

}  // namespace Corvane
