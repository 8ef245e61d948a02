#pragma once

/// Whom a run is for. Only `Test` logs and shows the frame counter.
enum class EBuildType { APK, Video, Test };
