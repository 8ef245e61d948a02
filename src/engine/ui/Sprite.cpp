/*
 * Describes an image by name, backed either by a picture or by an SVG file. Copies share one
 * immutable `Source`, so copying a sprite copies a pointer. File sprites go through
 * `SvgFile::Named`, which loads a file at its first use, so asking for a size can read from disk
 * and throw.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/ui/SvgFile.h"

namespace Engine {
namespace {

/// In pixels: enough to put a file through the rasteriser, and quick.
constexpr int TrialWidth = 8;

}  // namespace

struct Sprite::Source {
    std::string name;
    std::optional<Picture> picture;
};

Sprite::Sprite(std::string name) : m_source(std::make_shared<const Source>(Source{std::move(name)})) {}

Sprite::Sprite(std::string name, const Picture& picture)
    : m_source(std::make_shared<const Source>(Source{std::move(name), picture})) {}

std::string_view Sprite::Name() const { return m_source ? m_source->name : std::string_view{}; }

const Picture* Sprite::AsPicture() const { return m_source && m_source->picture ? &*m_source->picture : nullptr; }

Vec2 Sprite::Size() const {
    if (!m_source) return {};
    return AsPicture() ? Vec2(AsPicture()->size) : SvgFile::Named(Name()).Size();
}

void Sprite::Check() const {
    // Looking the file up checks its structure and size; the small trial drawing also finds
    // content that the rasteriser refuses.
    if (m_source && !AsPicture()) SvgFile::Named(Name()).Rasterise(TrialWidth);
}

bool Sprite::FileExists(std::string_view name) {
    std::error_code ignored;
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    return std::filesystem::is_regular_file(SvgFile::PathOf(name), ignored);
}

void Sprite::CheckAllFiles() {
    const std::filesystem::path folder = SvgFile::Folder();
    std::vector<std::string> names;
    std::error_code error;
    // An error ends the loop, whether it came from opening the folder or from a later step, and is
    // reported after it.
    for (std::filesystem::recursive_directory_iterator at(folder, error), end; !error && at != end;
         at.increment(error)) {
        if (at->path().extension() != ".svg") continue;
        // The file icons/star.svg below the folder becomes the name "icons/star", with forward
        // slashes on every platform.
        names.push_back(at->path().lexically_relative(folder).replace_extension().generic_string());
    }
    if (error) throw FatalError(Fmt("{}: the sprite folder cannot be read ({})", folder.string(), error.message()));
    // Directory order is unspecified; sorting makes the first failure reported the same on each
    // run.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) Sprite(name).Check();
}

}  // namespace Engine
