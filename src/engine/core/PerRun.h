#pragma once

#include <utility>

namespace Engine {

namespace Detail {

/// Owned by the run, and freed only by `EndRun`, newest first. A plain pointer has no destructor of its own: when
/// a library ends the process in the middle of a run, as Xlib does when the display goes away, the run is left
/// standing for the system to reclaim, rather than torn down piece by piece in whatever order the static
/// destructors come.
template <class T>
inline T* perRunInstance = nullptr;

void AtEndOfRun(void (*release)());
/// Releases all per-run state, newest first.
void EndRun();

}  // namespace Detail

/// The one `T` of this run of the program: made on first use and dropped with the `Runtime`.
/// All state that outlives a scene is kept this way, never in a plain static, so that a second
/// `Runtime` in one process starts as clean as a second process would.
template <class T>
T& PerRun() {
    if (!Detail::perRunInstance<T>) [[unlikely]] {
        Detail::perRunInstance<T> = new T();
        Detail::AtEndOfRun([] { delete std::exchange(Detail::perRunInstance<T>, nullptr); });
    }
    return *Detail::perRunInstance<T>;
}

}  // namespace Engine
