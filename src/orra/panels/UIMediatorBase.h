#pragma once

#include <any>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/core/Callback.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/SceneObject.h"

namespace Orra::UI {

/// Names the view of a mediator class.
struct UIViewNameAttribute {
    explicit UIViewNameAttribute(std::string viewName) : viewName(std::move(viewName)) {}

    std::string viewName;
};

/// Names the mediator class of a view.
struct UIMediatorAttribute {
    explicit UIMediatorAttribute(std::type_index mediator) : mediator(mediator) {}

    std::type_index mediator;
};

/// The logic behind a view. Only the first living mediator of a class builds its view.
class UIMediatorBase : public Engine::Handled {
public:
    /// The classes that have a view.
    static Engine::OrderedMap<std::type_index, int>& dic();

    void init(std::any viewData);

    /// Null when the data is not a `T`.
    template <class T>
    const T* getData() const {
        return std::any_cast<T>(&_viewData);
    }

protected:
    virtual void loadRes(const Engine::Callback<>& afterLoadFunc) { afterLoadFunc(); }
    virtual void beginLogic() = 0;
    virtual std::optional<UIViewNameAttribute> ViewNameAttribute() const { return std::nullopt; }

    /// True if the class had no view; from now on it counts as having one.
    static bool checkHasView(std::type_index mediator) { return dic().TryAdd(mediator, 1); }
    void checkViewObj();
    void createViewObj() {}
    void dispose();

    Engine::ObjectRef viewObj;
    std::string _viewName;

private:
    std::any _viewData;
};

}  // namespace Orra::UI
