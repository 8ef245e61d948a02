#pragma once

#include "engine/ui/GridLayoutGroup.h"

/// A grid whose last child takes the first cell.
class GridLayoutGroupReverse : public Engine::GridLayoutGroup {
protected:
    void SetLayoutHorizontal() override { SetCellsAlongAxisReverse(0); }
    void SetLayoutVertical() override { SetCellsAlongAxisReverse(1); }

private:
    void SetCellsAlongAxisReverse(int axis);
    void PlaceChildren();
};
