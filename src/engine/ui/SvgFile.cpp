/*
 * Loads SVG files, checks them and draws them at a requested width. The constructor reads the
 * text, walks its tags to find the root element, and takes the size and border from that; a
 * problem ends in `Fail`, which throws with the path. `Named` keeps the loaded files for the run,
 * and `Rasterise` draws from the kept text without reading the file again.
 */
#include "engine/ui/SvgFile.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include <SDL_image.h>

#include "engine/core/Application.h"

namespace Engine {
namespace {

constexpr std::string_view Blanks = " \t\r\n";
constexpr float LargestSide = 8192;

// A map's nodes stay where they are as others are added, so references returned by `Named` remain
// valid. The transparent comparison allows lookup by `string_view`.
struct LoadedFiles {
    std::map<std::string, SvgFile, std::less<>> byName;
};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::optional<std::string_view> FindAttribute(std::string_view tag, std::string_view name) {
    // Each round removes one whole attribute with its quoted value, so an equals sign or a name
    // inside a value is not taken for an attribute.
    for (auto equals = tag.find('='); equals != std::string_view::npos; equals = tag.find('=')) {
        const auto open = tag.find_first_of("\"'", equals);
        const auto close = open == std::string_view::npos ? open : tag.find(tag[open], open + 1);
        if (close == std::string_view::npos) break;
        const std::string_view before = Trim(tag.substr(0, equals));
        // The name is the last word before the equals sign: for svg width="64" that is "width".
        // Whole words are compared, so "stroke-width" does not match.
        if (before.substr(before.find_last_of(Blanks) + 1) == name) return tag.substr(open + 1, close - open - 1);
        tag.remove_prefix(close + 1);
    }
    return std::nullopt;
}

}  // namespace

SvgFile::SvgFile(std::filesystem::path path) : m_path(std::move(path)) {
    std::ifstream file(m_path, std::ios::binary);
    if (!file) Fail("the sprite file is missing or cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    m_text = text.str();

    const std::string_view root = FindRootTag();
    // The size must be known before `ReadBorder`, which checks that the border fits in it.
    m_size = {ReadLength(root, "width"), ReadLength(root, "height")};
    m_border = ReadBorder(root);
}

std::filesystem::path SvgFile::Folder() { return Application::Current().assetFolder / "sprites"; }

std::filesystem::path SvgFile::PathOf(std::string_view spriteName) { return Folder() / Fmt("{}.svg", spriteName); }

const SvgFile& SvgFile::Named(std::string_view spriteName) {
    auto& loaded = PerRun<LoadedFiles>().byName;
    const auto found = loaded.find(spriteName);
    // The constructor throws before anything is inserted, so a broken file leaves no entry behind.
    return (found != loaded.end() ? found : loaded.emplace(spriteName, SvgFile(PathOf(spriteName))).first)->second;
}

Raster SvgFile::Rasterise(int width) const {
    // SDL reads straight from `m_text` without a copy, so the text must stay unchanged until the
    // drawing is done.
    SDL_RWops* source = SDL_RWFromConstMem(m_text.data(), static_cast<int>(m_text.size()));
    // A height of 0 lets SDL_image derive it from the image's proportions.
    const Surface drawn(IMG_LoadSizedSVG_RW(source, width, 0), SDL_FreeSurface);
    // The loader does not close its source. Closing it before the result is checked releases it
    // after a failure too.
    SDL_RWclose(source);
    const Surface rgba(drawn ? SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) Fail(Fmt("the sprite cannot be drawn ({})", SDL_GetError()));

    // The surface is rounded up, which can leave an all but empty last row or column.
    const int height = RoundToInt(m_size.y * static_cast<float>(width) / m_size.x);
    // A 64 by 48 sprite drawn 100 wide gets 75 rows. Very flat sprites still get one, and the
    // limits of the surface keep the copy below inside its pixels.
    Raster raster{{std::min(width, rgba->w), std::clamp(height, 1, rgba->h)}};
    for (int y = 0; y < raster.size.y; ++y) {
        // Rows can be padded, so the step is the pitch in bytes divided by the 4 bytes of a pixel,
        // not the width.
        const auto* row = static_cast<const Colour32*>(rgba->pixels) + std::ptrdiff_t{y} * (rgba->pitch / 4);
        raster.pixels.insert(raster.pixels.end(), row, row + raster.size.x);
    }
    return raster;
}

void SvgFile::Fail(std::string_view reason) const { throw FatalError(Fmt("{}: {}", m_path.string(), reason)); }

// Checks that elements nest properly, with a stack of open names, and returns the text of the
// first one without its brackets. The result is a view into `m_text`.
std::string_view SvgFile::FindRootTag() const {
    std::string_view root;
    std::vector<std::string_view> open;
    std::string_view rest = m_text;
    for (auto start = rest.find('<'); start != std::string_view::npos; start = rest.find('<')) {
        rest.remove_prefix(start + 1);
        // Comments may contain angle brackets, so they run to their own end mark. Other tags stop
        // at the next bracket, and an opening one there means the tag was never closed.
        const auto end = rest.starts_with("!--") ? rest.find("-->") : rest.find_first_of("<>");
        if (end == std::string_view::npos || rest[end] == '<') Fail("the sprite has a tag that does not end");
        const std::string_view tag = rest.substr(0, end);
        rest.remove_prefix(end);
        if (tag.starts_with('!') || tag.starts_with('?')) continue;
        // A '>' within a double-quoted value cuts the tag short, leaves an odd number of quotes
        // and is refused here too.
        if (std::count(tag.begin(), tag.end(), '"') % 2 != 0) Fail("the sprite has a quote that does not end");

        if (tag.starts_with('/')) {
            if (open.empty() || open.back() != Trim(tag.substr(1))) Fail("the sprite closes a tag that is not open");
            open.pop_back();
            continue;
        }
        if (root.empty()) root = tag;
        // A self-closing tag has no end tag to wait for. For others just the name is kept, to
        // compare with the end tag.
        if (!tag.ends_with('/')) open.push_back(tag.substr(0, tag.find_first_of(Blanks)));
    }
    // Text without an element leaves the root empty and fails here as well.
    if (root.substr(0, root.find_first_of(Blanks)) != "svg") Fail("the sprite is not an SVG image");
    if (!open.empty()) Fail(Fmt("the sprite ends inside <{}>", open.back()));
    return root;
}

float SvgFile::ReadLength(std::string_view rootTag, std::string_view name) const {
    std::string_view value = FindAttribute(rootTag, name).value_or("");
    if (value.ends_with("px")) value.remove_suffix(2);
    const float length = ParseFloat(value).value_or(0);
    // The lower limit also keeps `Rasterise` from dividing by a width of zero.
    if (length < 1 || length > LargestSide) Fail(Fmt("the sprite needs a {} from 1 to {}", name, LargestSide));
    return length;
}

Insets SvgFile::ReadBorder(std::string_view rootTag) const {
    std::vector<float> sides;
    for (const std::string_view word : Split(FindAttribute(rootTag, "data-border").value_or("0"), ' ')) {
        // Repeated spaces produce empty words, which are skipped. An unreadable word becomes -1,
        // so the test for negative sides refuses it.
        if (!word.empty()) sides.push_back(ParseFloat(word).value_or(-1));
    }
    // One length serves for all four sides. It is copied first, so that `resize` is not handed a
    // reference into the vector it is growing.
    if (sides.size() == 1) sides.resize(4, float{sides[0]});
    if (sides.size() != 4 || *std::min_element(sides.begin(), sides.end()) < 0) {
        Fail("the sprite's data-border must be one length or four");
    }
    const Insets border{sides[0], sides[1], sides[2], sides[3]};
    if (border.Total().x > m_size.x || border.Total().y > m_size.y) Fail("the sprite's data-border does not fit in it");
    return border;
}

}  // namespace Engine
