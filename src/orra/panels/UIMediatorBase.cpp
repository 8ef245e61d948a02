/*
 * Builds a view for a mediator whose class is not yet in a per-run table. `init` stores the data
 * and enters the class; `dispose` destroys the view and removes the entry, so a later mediator can
 * build one again.
 */
#include "orra/panels/UIMediatorBase.h"

#include "engine/core/PerRun.h"

using namespace Engine;

namespace Orra::UI {
namespace {

struct Statics {
    OrderedMap<std::type_index, int> dic;
};

}  // namespace

OrderedMap<std::type_index, int>& UIMediatorBase::dic() { return PerRun<Statics>().dic; }

void UIMediatorBase::init(std::any viewData) {
    _viewData = std::move(viewData);
    if (checkHasView(typeid(*this))) checkViewObj();
}

void UIMediatorBase::checkViewObj() {
    _viewName = ViewNameAttribute().value_or(UIViewNameAttribute("")).viewName;
    loadRes(Bind<&UIMediatorBase::createViewObj>(this));
}

void UIMediatorBase::dispose() {
    if (viewObj) viewObj->Destroy();
    dic().Erase(std::type_index(typeid(*this)));
}

}  // namespace Orra::UI
