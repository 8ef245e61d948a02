#pragma once

#include <memory>

namespace Engine {

namespace Detail {

template <class T>
inline std::unique_ptr<T> perRunInstance;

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
        Detail::perRunInstance<T> = std::make_unique<T>();
        Detail::AtEndOfRun([] { Detail::perRunInstance<T>.reset(); });
    }
    return *Detail::perRunInstance<T>;
}

}  // namespace Engine
