/*
 * Shows a long list with objects for the items in view, taking each object from a pool and
 * returning it there when its item leaves. `m_heights` holds one height per item, a guess until
 * the item has been shown and measured, and positions are sums over it. A change of offset or size
 * reaches `OnScrolled` through the base's `Apply`. It gives items objects, measures them, repeats
 * while heights change, then sizes the content and places the items. Provider calls come from
 * `Show`, and the provider gets its objects from `NewItem`.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <numeric>

namespace Engine {
namespace {

/// Measuring one item can bring another into view; this bounds the rounds of that.
constexpr int MostRounds = 8;

}  // namespace

// The provider is stored first because `SetItemCount` applies the scroll, which already asks it
// for items.
void RecyclingList::Initialise(int itemCount, Provider provider) {
    m_provider = std::move(provider);
    SetItemCount(itemCount, true);
}

void RecyclingList::SetItemCount(int count, bool resetPosition) {
    // A reset forgets measured heights. Otherwise known heights stay, and `resize` gives only the
    // added items the usual height.
    if (resetPosition) m_heights.clear();
    m_heights.resize(static_cast<std::size_t>(std::max(count, 0)), UsualHeight());
    ResizeContent();
    // A shorter list can leave the offset past its end, and `SetOffset` clamps that but stops the
    // motion. When the offset still fits, `Apply` lets a running scroll go on.
    if (resetPosition || Offset() > MaxOffset()) {
        SetOffset(resetPosition ? 0 : Offset());
    } else {
        Apply();
    }
}

void RecyclingList::RefreshShownItems() {
    for (int index = 0; index < ItemCount(); ++index) {
        // The pool is searched afresh for each index because `Show` can make `NewItem` append to
        // `m_items`, which invalidates iterators into it.
        const auto item = std::find_if(m_items.begin(), m_items.end(), [index](auto& i) { return i.index == index; });
        if (item == m_items.end()) continue;
        item->index = -1;  // Spare but still active, so `NewItem` hands the same object out again.
        Show(index);
    }
    Apply();
}

void RecyclingList::ScrollToItem(int index, float distance) {
    if (m_heights.empty()) return;
    index = std::clamp(index, 0, ItemCount() - 1);
    // The first move measures the items that come into view, and the second allows for them.
    for (int move = 0; move < 2; ++move) SetOffset(StartOf(index) - distance);
}

ObjectRef RecyclingList::ShownItem(int index) const {
    const auto item = std::find_if(m_items.begin(), m_items.end(), [index](auto& i) { return i.index == index; });
    // Spare items carry index -1, so a search for -1 would find one; the test for a negative index
    // prevents that.
    return index >= 0 && item != m_items.end() ? item->object : nullptr;
}

ObjectRef RecyclingList::NewItem(std::string_view templateName) {
    ObjectRef spare;
    for (const Item& item : m_items) {
        if (item.index >= 0 || !item.object || item.source.Name() != templateName) continue;
        // The first spare is taken unless a later one is active. That favours the object
        // `RefreshShownItems` has just released, so a refreshed item keeps its object.
        if (!spare || item.object->IsActive()) spare = item.object;
    }
    if (spare) {
        spare->SetActive(true);
        return spare;
    }

    for (const Template& source : itemTemplates) {
        if (source.Name() != templateName) continue;
        SceneObject& object = source.Instantiate(content->Object());
        // `MeasureItems` and `PlaceItems` dereference the rectangle without a test, so each pooled
        // object must have one.
        object.GetOrAdd<RectTransform>();
        object.SetActive(true);
        // The entry starts as spare. It gets its index in `Show`, once the provider has returned
        // the object.
        m_items.push_back({object, source});
        return object;
    }
    Log::Error("The list \"{}\" has no item template \"{}\"", Object().Name(), templateName);
    return {};
}

void RecyclingList::OnScrolled() {
    if (!m_provider) return;
    // Objects destroyed elsewhere leave empty references, which must go before the steps below
    // dereference them.
    std::erase_if(m_items, [](const Item& item) { return !item.object; });
    int round = 0;
    while (ShowItemsInView() && ++round < MostRounds) continue;
    // The content is sized after measuring, and before the base positions it, since that position
    // depends on its height.
    ResizeContent();
    PlaceItems();
}

float RecyclingList::UsualHeight() const {
    const auto first = itemTemplates.empty() ? nullptr : itemTemplates.front().Prototype().Get<RectTransform>();
    return first ? first->Height() : ViewportHeight();
}

// The index may equal `ItemCount()`, which gives the end of the list plus one spacing;
// `ResizeContent` takes that spacing off again. With start padding 10, spacing 5 and heights 40
// and 60, `StartOf(2)` is 10 + 100 + 10 = 120.
float RecyclingList::StartOf(int index) const {
    return std::accumulate(m_heights.begin(), m_heights.begin() + index, startPadding) +
           spacing * static_cast<float>(index);
}

void RecyclingList::ResizeContent() {
    const float height = StartOf(ItemCount()) - (m_heights.empty() ? 0 : spacing) + endPadding;
    if (height != content->Height()) content->SetSize({content->Width(), height});
}

bool RecyclingList::ShowItemsInView() {
    int first = 0;
    int end = 0;
    const float farEdge = Offset() + ViewportHeight();
    // Finds the range from `first` up to but not including `end`. With heights of 50, no spacing
    // or padding, offset 120 and a viewport of 100, items 0 and 1 end by 120 and item 5 starts at
    // 250, past 220, so items 2 to 4 are in view.
    for (float start = startPadding; end < ItemCount() && start < farEdge; ++end) {
        if (start + m_heights[end] <= Offset()) first = end + 1;
        start += m_heights[end] + spacing;
    }

    // Items out of range are released before new ones are shown, so their objects can be reused in
    // the same pass.
    for (Item& item : m_items) {
        if (item.index >= first && item.index < end) continue;
        item.index = -1;
        item.object->SetActive(false);
    }
    for (int index = first; index < end; ++index) {
        if (!ShownItem(index)) Show(index);
    }
    return MeasureItems();
}

void RecyclingList::Show(int index) {
    const ObjectRef provided = m_provider(*this, index);
    for (Item& item : m_items) {
        // The index goes to the pool entry that holds the returned object. An object taken from
        // `NewItem` but not returned stays spare, and the next line hides it.
        if (provided && item.object == provided) item.index = index;
        if (item.index < 0 && item.object) item.object->SetActive(false);
    }
}

bool RecyclingList::MeasureItems() {
    bool changed = false;
    for (const Item& item : m_items) {
        if (item.index < 0) continue;
        const float height = item.object->Get<RectTransform>()->Height();
        // Stores the measured height and yields the difference from the old one. An item's own
        // start is unaffected, as it depends on earlier heights alone.
        const float growth = height - std::exchange(m_heights[item.index], height);
        if (growth == 0) continue;
        changed = true;
        // An item starting at 200 that grows from 100 to 130 while the offset is 250 moves the
        // offset to 280, so the items after it stay still on screen.
        if (StartOf(item.index) < Offset()) Shift(growth);  // What is in view beyond it must not jump.
    }
    return changed;
}

void RecyclingList::PlaceItems() {
    for (const Item& item : m_items) {
        if (item.index >= 0) HangFromStart(*item.object->Get<RectTransform>(), StartOf(item.index));
    }
}

}  // namespace Engine
