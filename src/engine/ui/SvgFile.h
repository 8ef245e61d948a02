#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/ui/Raster.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// The drawing behind a sprite. Whatever is wrong with one is a `FatalError` that names the file.
class SvgFile {
public:
    explicit SvgFile(std::filesystem::path path);

    static std::filesystem::path Folder();
    static std::filesystem::path PathOf(std::string_view spriteName);
    /// Read once in a run.
    static const SvgFile& Named(std::string_view spriteName);

    Vec2 Size() const { return m_size; }
    const Insets& Border() const { return m_border; }
    /// At its own shape.
    Raster Rasterise(int width) const;

private:
    [[noreturn]] void Fail(std::string_view reason) const;
    /// Checks that all tags close in order. The rasteriser would draw half of a broken file without a word.
    std::string_view FindRootTag() const;
    float ReadLength(std::string_view rootTag, std::string_view name) const;
    Insets ReadBorder(std::string_view rootTag) const;

    std::filesystem::path m_path;
    std::string m_text;
    Vec2 m_size{};
    Insets m_border;
};

}  // namespace Engine
