#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

struct Picture;

/// A named image for the UI. It is a cheap value that outlives scenes; a default one is none.
///
/// The `width` and `height` of an SVG file's root element are its size in UI units. For a sliced image, the same
/// element gives the nine-slice border in those units: `data-border="24"`, or "left top right bottom".
class Sprite {
public:
    Sprite() = default;
    /// The file sprites/<name>.svg of the asset folder, which is read only when it is needed.
    explicit Sprite(std::string name);
    /// A photograph of a model, taken when it is first drawn. Sprites of one name share one photograph.
    Sprite(std::string name, const Picture& picture);

    explicit operator bool() const { return m_source != nullptr; }
    /// Empty for none.
    std::string_view Name() const;
    bool operator==(const Sprite& other) const { return Name() == other.Name(); }

    /// In UI units; zero for none.
    Vec2 Size() const;
    /// Null unless it is a photograph.
    const Picture* AsPicture() const;
    /// Throws a `FatalError` that names the file if that is missing or malformed.
    void Check() const;

    static bool FileExists(std::string_view name);
    /// `Check` for every file in the sprite folder, and that the folder is there. For start-up.
    static void CheckAllFiles();

private:
    struct Source;

    std::shared_ptr<const Source> m_source;
};

}  // namespace Engine
