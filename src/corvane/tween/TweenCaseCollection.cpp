/*
 * Counts completions through a callback on each case, which holds the shared state and so keeps it
 * alive. `IsComplete` asks the cases themselves, and is true for an empty collection.
 */
#include "corvane/tween/TweenCaseCollection.h"

namespace Corvane {

void TweenCaseCollection::AddTween(TweenCase& tweenCase) {
    m_shared->tweenCases.emplace_back(tweenCase);
    ++m_shared->tweensCount;
    tweenCase.OnComplete([shared = m_shared] {
        if (++shared->completedTweensCount == shared->tweensCount) shared->tweensCompleted();
    });
}

bool TweenCaseCollection::IsComplete() const {
    const auto& cases = m_shared->tweenCases;
    return std::all_of(cases.begin(), cases.end(), [](const TweenHandle& each) { return each->IsCompleted(); });
}

}  // namespace Corvane
