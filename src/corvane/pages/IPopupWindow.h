#pragma once

namespace Corvane {

/// A page that lies over another. It reports to `UIController::OnPopupWindowOpened` and `...Closed` as well.
class IPopupWindow {
public:
    virtual ~IPopupWindow() = default;

    virtual bool IsOpened() const = 0;
};

}  // namespace Corvane
