#pragma once

#include "game/data/EBuildType.h"

namespace Content {

struct Options {
    EBuildType buildType = EBuildType::APK;
};

/// Makes a new run into Crystalwatch: defines the layers, loads and checks the assets, and registers the
/// three scenes. To play, load `SceneNames::Start` next. A faulty asset is a `FatalError` that names it.
void Install(const Options& options = {});

}  // namespace Content
