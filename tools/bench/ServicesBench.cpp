#include "Allocations.h"
#include "corvane/pools/PoolManager.h"
#include "corvane/tween/Initialiser_New.h"
#include "corvane/tween/TransformTweenCases.h"
#include "engine/Runtime.h"
#include "engine/core/OrderedMap.h"
#include "engine/services/SaveBatch.h"
#include "engine/services/SaveStore.h"
#include "support/TempFolder.h"

using namespace Corvane;
using namespace Engine;

namespace {

constexpr float Frame = 1.0F / 60;
constexpr float WarmUp = 0.1F;  ///< A first frame long enough to hold a physics step.

/// Frames in which that many tweens run. They must not allocate.
void RunningTweens(benchmark::State& state) {
    Runtime runtime;
    SceneObject::Create("Tweens").Add<Initialiser_New>();
    for (int i = 0; i < state.range(0); ++i) {
        TransformTweenCases::DOMove(SceneObject::Create("Mover"), {1, 2, 3}, 1e9F).SetEasing(Ease::Type::SineInOut);
    }
    runtime.Step(WarmUp);

    const AllocationCounter counter(state);
    for ([[maybe_unused]] auto frame : state) runtime.Step(Frame);
}
BENCHMARK(RunningTweens)->Arg(1)->Arg(300);

/// A frame with a whole tween in it, which allocates its case and nothing else.
void StartingATween(benchmark::State& state) {
    Runtime runtime;
    SceneObject& object = SceneObject::Create("Tweens").Add<Initialiser_New>().Object();
    runtime.Step(WarmUp);

    const AllocationCounter counter(state);
    for ([[maybe_unused]] auto frame : state) {
        TransformTweenCases::DOMove(object, {1, 2, 3}, 0);
        runtime.Step(Frame);
    }
}
BENCHMARK(StartingATween);

class Flyer : public Component {
    void OnUpdate() override { Object().SetPosition(Object().Position() + Axis::Up); }
};

/// Frames in which a pool takes back the oldest of that many busy objects and hands one out. Once warm,
/// they must not allocate.
void PoolHandOut(benchmark::State& state) {
    Runtime runtime;
    SceneObject::Create("Pools").Add<PoolManager>();
    Pool pool(PoolSettings(Template("Flyer", [](SceneObject& root) { root.Add<Flyer>(); }), 5, true));
    std::vector<ObjectRef> busy(static_cast<std::size_t>(state.range(0)));
    std::size_t turn = 0;
    const auto recycle = [&] {
        ObjectRef& oldest = busy[turn++ % busy.size()];
        if (oldest) oldest->SetActive(false);
        oldest = pool.GetPooledObject(PooledObjectSettings().SetPosition({}));
        runtime.Step(Frame);
    };
    while (turn < 3 * busy.size()) recycle();

    const AllocationCounter counter(state);
    for ([[maybe_unused]] auto frame : state) recycle();
}
BENCHMARK(PoolHandOut)->Arg(5)->Arg(200);

/// One value saved to the disk, as the game saves its gold.
void SaveOneValue(benchmark::State& state) {
    const TempFolder folder;
    Runtime runtime;
    SaveStore::Current().Open(folder.Path());
    int gold = 0;
    for ([[maybe_unused]] auto save : state) SaveStore::Current().Save("Gold", ++gold);
}
BENCHMARK(SaveOneValue);

/// A purchase: gold and a card collection of 30 heroes, in one batch.
void SaveABatch(benchmark::State& state) {
    const TempFolder folder;
    Runtime runtime;
    SaveStore::Current().Open(folder.Path());
    OrderedMap<int, std::vector<int>> cards;
    for (int hero = 100; hero < 130; ++hero) cards.TryAdd(hero, {hero, 3, 1});
    int gold = 0;
    for ([[maybe_unused]] auto save : state) {
        const SaveBatch batch;
        SaveStore::Current().Save("Gold", ++gold);
        SaveStore::Current().Save("HeroCardData", cards);
    }
}
BENCHMARK(SaveABatch);

}  // namespace
