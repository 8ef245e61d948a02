#pragma once

namespace Engine {

/// While one lives, saves are gathered; when the outermost goes they land together or not at all.
/// Put one around an operation that changes several keys, such as paying for something and getting it.
/// Never keep one across a wait of a routine.
class SaveBatch {
public:
    SaveBatch();
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
};

}  // namespace Engine
