/*
 * Places, sizes and hides the highlight square, which keeps its last side until ShowMask or
 * HideMask sets another.
 */
#include "game/guides/TutorialMask.h"

#include <algorithm>

#include "engine/ui/Image.h"

using namespace Engine;

void TutorialMask::ShowMask(Vec3 target, Ref<Image> image, float radius) {
    maskImage->Object().SetActive(true);
    maskImage->Object().SetPosition(target);
    if (image) {
        SetSide(GetRadius(*image));
    } else if (radius > 0) {
        SetSide(radius);
    }
}

void TutorialMask::HideMask() {
    maskImage->Object().SetActive(false);
    SetSide(k_DefaultRadius);
}

// Gives a full side, not a half: the longer edge plus a tenth, so 100 by 80 gives about 110.
float TutorialMask::GetRadius(const Image& image) {
    return 1.1F * std::max(image.Rectangle().Width(), image.Rectangle().Height());
}

void TutorialMask::SetSide(float side) { maskImage->Rectangle().SetSize({side, side}); }
