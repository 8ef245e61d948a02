/*
 * Stores the listeners by event name and walks them for the templates in the header. Those wrap
 * each callback in a `Listener` and filter by argument types inside `visit`, so this code never
 * sees the types. The `Bus` from `Engine::PerRun` is the shared state. Dead listeners are dropped
 * when one is added, after a dispatch and before logging, but not while any dispatch is running.
 */
#include "orra/event/EventSystem.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/PerRun.h"

namespace Orra::Event {
namespace {

/// `function` is spelt "Namespace::Class::Method".
std::string Describe(std::string_view function) {
    // "Game::Purse::Refresh" gives the owner "Game::Purse"; a name without "::" gives an empty
    // one.
    const std::size_t colons = function.rfind("::");
    const std::string_view owner = colons == std::string_view::npos ? "" : function.substr(0, colons);
    return Engine::Fmt("cs : {0}, event name : {1}\n", owner, Engine::Unqualified(function));
}

}  // namespace

// Lists and listeners are shared so that a dispatch can keep hold of those that are removed under it.
struct EventSystem::Bus {
    using List = std::vector<std::shared_ptr<const Listener>>;

    Engine::OrderedMap<std::string, std::shared_ptr<List>> m_EventDict;
    // Counts nested dispatches over all keys. If a listener dispatches another event, the inner
    // one ends at depth 1 and cleans nothing; its dead listeners wait for the next use of that
    // key.
    int dispatchDepth = 0;

    /// Waits for the end of all dispatches, as it moves the listeners that they are counting.
    void DropDeadListeners(std::string_view key) {
        // A copy of the pointer, so the list outlives the erasure of its key below.
        const auto list = m_EventDict.ValueOrDefault(key);
        if (!list || dispatchDepth > 0) return;
        std::erase_if(*list, [](const auto& listener) { return !listener->IsAlive(); });
        if (list->empty()) m_EventDict.Erase(key);
    }
};

void EventSystem::AddListener(std::string_view key, std::shared_ptr<const Listener> callback) {
    Bus& bus = Engine::PerRun<Bus>();
    // Has to come before `list` is taken, because it may erase the entry that `list` would refer
    // to.
    bus.DropDeadListeners(key);
    auto& list = bus.m_EventDict[std::string(key)];
    if (!list) list = std::make_shared<Bus::List>();
    list->push_back(std::move(callback));
}

void EventSystem::RemoveListener(std::string_view key, const Listener& callback) {
    auto& events = Engine::PerRun<Bus>().m_EventDict;
    const auto list = events.ValueOrDefault(key);
    // A warning is given for an unknown key, but a known key without an equal listener passes
    // silently.
    if (!list) {
        Engine::Log::Warning("Can't find events with key {}", key);
        return;
    }
    const auto found = std::find_if(list->begin(), list->end(), [&](const auto& l) { return l->Equals(callback); });
    if (found != list->end()) list->erase(found);
    if (list->empty()) events.Erase(key);
}

void EventSystem::RemoveAllListener() { Engine::PerRun<Bus>().m_EventDict.Clear(); }

void EventSystem::ForEachListener(std::string_view key, const std::function<void(const Listener&)>& visit) {
    Bus& bus = Engine::PerRun<Bus>();
    // This copy keeps the list alive if its key is erased during the walk. After
    // `RemoveAllListener` in mid-dispatch, the rest of the held list still runs, while listeners
    // added from then on go to a new list.
    const auto list = bus.m_EventDict.ValueOrDefault(key);
    if (!list) return;

    ++bus.dispatchDepth;
    for (std::size_t i = 0; i < list->size(); ++i) {  // NOLINT: the list may change under the walk.
        // Copied so that a listener that removes itself is not freed during its own call.
        const auto listener = (*list)[i];
        Engine::Guarded([&] { visit(*listener); });
    }
    --bus.dispatchDepth;
    // Follows the decrement, as it does nothing while the depth is above 0.
    bus.DropDeadListeners(key);
}

void EventSystem::Log() {
    Bus& bus = Engine::PerRun<Bus>();
    // A pass of its own, since it may erase keys and the loop below iterates the map. Within a
    // dispatch nothing is dropped, so dead listeners are still listed.
    for (const std::string& key : bus.m_EventDict.Keys()) bus.DropDeadListeners(key);

    std::string text = "----------输出所有注册事件------------\n";
    for (const auto& [key, list] : bus.m_EventDict) {
        text += Engine::Fmt("key = {}\nevent = {}\n", key, list->size());
        for (const auto& listener : *list) text += Describe(listener->Name());
        text += "\n---------------------------------------\n";
        Engine::Log::Info("{}", text);
    }
}

}  // namespace Orra::Event
