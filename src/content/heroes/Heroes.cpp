/*
 * Turns the design functions into what callers ask for: battle templates, pictures and colours.
 * The table is the one place where a type meets its design, and no design is kept: every lookup
 * calls the function again. Templates and pictures hold only the means to build their models,
 * which run when the template does.
 */
#include "content/heroes/Heroes.h"

#include <array>

#include "content/heroes/HeroDesign.h"
#include "content/kit/InkLine.h"
#include "content/kit/Model.h"
#include "engine/core/Names.h"
#include "engine/render/Texture.h"

using namespace Engine;

namespace Content {
namespace {

/// In the order of `RoleType`.
constexpr std::array Designs{ArcherDesign, ExplosiveDesign, RollBallDesign, ThrowDesign,
                             IceDesign,    FireDesign,      CriticalDesign, ChainDesign};

// The roles count from 1 and the table from 0. A `RoleType` of 0 would wrap round to a huge index,
// which `at` answers with an exception.
HeroDesign DesignOf(RoleType type) { return Designs.at(static_cast<std::size_t>(type) - 1)(); }

/// From the hero's left, so that the weapon in its right hand points away from the face.
Sprite Photograph(std::string name, std::function<Shapes()> subject, int pixels, Bounds frame) {
    // `name` is copied here because the return below moves it away.
    const Template still{
        name, [subject = std::move(subject)](SceneObject& root) { AddInkLine(AddModel(root, subject()), 0.085F); }};
    return {std::move(name), Picture{.subject = still,
                                     .size = {pixels, pixels},
                                     .turn = {9, 156, 0},
                                     .frame = frame,
                                     .light = {.towardsSun = {-0.15F, 0.65F, 0.75F}}}};
}

}  // namespace

const std::vector<Template>& HeroTemplates() {
    // Filled once, on the first call, so the reference returned stays good.
    static const std::vector<Template> heroes = [] {
        std::vector<Template> all;
        all.reserve(std::size(Designs));
        for (const auto design : Designs) {
            all.emplace_back(Fmt("Hero_{}", EnumName(design().type)),
                             [design](SceneObject& root) { BuildHero(root, design()); });
        }
        return all;
    }();
    return heroes;
}

Sprite HeroPortrait(RoleType type, int level) {
    return Photograph(Fmt("Portrait_{}_{}", EnumName(type), level), [=] { return Statue(DesignOf(type), level); }, 320,
                      {{-2.6F, -0.25F, 0.6F}, {3.8F, 7.7F, 0.6F}});
}

Sprite HeroFace(RoleType type, int level) {
    return Photograph(Fmt("Face_{}_{}", EnumName(type), level), [=] { return Bust(DesignOf(type), level); }, 160,
                      {{-2.5F, -2.3F, 0}, {2.5F, 3.1F, 0}});
}

Colour HeroColour(RoleType type) { return DesignOf(type).outfit.cloth; }

}  // namespace Content
