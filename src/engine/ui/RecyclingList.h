#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace Engine {

/// A scrolling list that has objects only for the items in view, as children of `content`. Item 0 lies at the
/// start edge. An item is as high as its rectangle; one not seen yet is taken to be like the first template.
class RecyclingList final : public ScrollView {
public:
    /// Answers with an object from `NewItem`, filled in for the index, or with none.
    using Provider = std::function<ObjectRef(RecyclingList& list, int index)>;

    std::vector<Template> itemTemplates;
    float spacing = 0;
    float startPadding = 0;
    float endPadding = 0;

    /// Once. The items in view exist when it returns, as they do after each of the calls below.
    void Initialise(int itemCount, Provider provider);
    int ItemCount() const { return static_cast<int>(m_heights.size()); }
    /// Items that stay in view are not asked for again.
    void SetItemCount(int count, bool resetPosition);
    /// Asks the provider again for every item in view.
    void RefreshShownItems();
    /// Puts the item's near edge at `distance` from the start edge, as far as the list's ends allow.
    void ScrollToItem(int index, float distance);
    /// None while it is out of view.
    ObjectRef ShownItem(int index) const;

    /// For the provider: an active instance of the named template, reused if one is spare.
    /// An unknown name is an error, and gives none.
    ObjectRef NewItem(std::string_view templateName);

private:
    struct Item {
        ObjectRef object;
        Template source;
        int index = -1;  ///< -1 while it is spare.
    };

    void OnScrolled() override;
    float StartOf(int index) const;
    void ResizeContent();
    /// These two return whether an item turned out to have another height than was thought.
    bool ShowItemsInView();
    bool MeasureItems();
    void Show(int index);
    void PlaceItems();
    float UsualHeight() const;

    Provider m_provider;
    std::vector<float> m_heights;
    std::vector<Item> m_items;
};

}  // namespace Engine
