/*
 * Gives each map theme its look: the colours of sea, land, roads and masonry, and the models for
 * trees, rocks, tufts and things afloat. The upper functions each build one small model from
 * simple shapes around the origin, with y = 0 as its base, and mostly take their colours as
 * arguments so that several themes can share them. Below them, one function for each theme puts
 * colours and models together, and a switch picks among these. Nothing is cached: each request
 * builds its models again.
 */
#include "content/maps/ThemeLook.h"

namespace Content {
namespace {

using namespace Palette;

// Lifted by half its height so that it stands on y = 0: a height of 3 puts the centre at 1.5.
// Crowns and caps are placed to match the height passed in, so change both together.
Shapes Trunk(float height, Colour colour = Earth) {
    return Cone{.at = {0, height / 2, 0}, .size = {1.3F, height, 1.3F}, .colour = colour, .sides = 5, .top = 0.6F};
}

// The main crown reaches down to 4.7 - 2.15 = 2.55, below the trunk's top at 3, so no gap shows.
// The smaller lump to one side breaks the round outline.
Shapes Leafy(Colour leaves) {
    return {Trunk(3),
            Mottled(Shaded(Darker(leaves, 0.25F),
                           {Rock{.at = {0, 4.7F, 0}, .size = {4.8F, 4.3F, 4.8F}, .colour = leaves, .sides = 7},
                            Rock{.at = {1.4F, 3.5F, -1}, .size = 2.7F, .colour = leaves, .sides = 5, .seed = 3}}))};
}

/// Three skirts, each fading from `tips` down to `needles`.
Shapes Fir(Colour needles, Colour tips) {
    // The skirts overlap, each beginning below the tip of the one beneath: they span 1.2 to 4.4,
    // 3.05 to 5.95 and 4.9 to 7.5. The trunk's top at 1.6 is hidden in the lowest.
    return {Trunk(1.6F),
            Shaded(needles, {Cone{.at = {0, 2.8F, 0}, .size = {4.8F, 3.2F, 4.8F}, .colour = tips, .sides = 7},
                             Cone{.at = {0, 4.5F, 0}, .size = {3.7F, 2.9F, 3.7F}, .colour = tips, .sides = 7},
                             Cone{.at = {0, 6.2F, 0}, .size = {2.5F, 2.6F, 2.5F}, .colour = tips, .sides = 7}})};
}

Shapes Palm() {
    // The gem is long in y. A turn of 90 degrees about x would lay it flat along z, and the
    // further 12 make its outer end droop. Half its length, 1.8, exceeds its offset of 1.5, so the
    // six fronds meet in the middle.
    const Shapes frond = {
        Gem{.at = {0, 0.1F, 1.5F}, .size = {1.5F, 3.6F, 0.5F}, .turn = {102, 0, 0}, .colour = Green, .waist = 0.45F}};
    // The trunk leans, so the fronds and the ball have to follow its upper end at x = 0.7.
    return {Rod{.from = {0, 0, 0}, .to = {0.7F, 5.4F, 0}, .width = 1.1F, .colour = Wood, .tip = 0.6F},
            Placed({.at = {0.7F, 5.4F, 0}}, Mottled(Around(6, frond), 0.1F)),
            Sphere{.at = {0.7F, 5.6F, 0}, .size = 1, .colour = Bark, .sides = 5}};
}

// One slanting rod runs through the stem and carries both arms, whose capsules are centred on its
// two ends in x. The arms differ in height and length, so the plant is not symmetrical.
Shapes Cactus() {
    const Colour skin = Rgb(0x4DBB62);
    return {Capsule{.at = {0, 2.3F, 0}, .size = {1.8F, 5.4F, 1.8F}, .colour = skin},
            Rod{.from = {-1.6F, 2.2F, 0}, .to = {1.6F, 1.8F, 0}, .width = 0.9F, .colour = skin},
            Capsule{.at = {-1.6F, 3, 0}, .size = {1.1F, 2.4F, 1.1F}, .colour = skin, .sides = 5},
            Capsule{.at = {1.6F, 2.4F, 0}, .size = {1.1F, 2, 1.1F}, .colour = skin, .sides = 5},
            Gem{.at = {0, 5.1F, 0}, .size = {0.9F, 0.6F, 0.9F}, .colour = Pink, .sides = 5}};
}

// The four spots are tilted by 30 degrees to follow the curve of the cap.
Shapes Toadstool(Colour cap) {
    return {
        Trunk(3.6F, Cream), Shaded(Darker(cap, 0.15F), Dome{.at = {0, 4.3F, 0}, .size = {5, 2.2F, 5}, .colour = cap}),
        Glowing(
            {Around(4, Disc{.at = {0, 4.95F, 1.4F}, .size = 0.95F, .turn = {30, 0, 0}, .colour = Cream, .sides = 6})})};
}

Shapes CharredTree() {
    const Colour wood = Rgb(0x45304F);
    // A branch with a faintly glowing clump at its end. The branches start at heights 3, 2.2 and
    // 2.6, below the trunk's top at 3.4, so they grow out of the wood.
    const auto bough = [&](Vec3 from, Vec3 to) {
        return Shapes{Rod{.from = from, .to = to, .width = 0.8F, .colour = wood, .sides = 4, .tip = 0.4F},
                      Glowing(Rock{.at = to, .size = {2.3F, 1.8F, 2.3F}, .colour = Orange, .sides = 5}, 0.35F)};
    };
    return {Trunk(3.4F, wood), bough({0, 3, 0}, {0.2F, 5.8F, 0.3F}), bough({0, 2.2F, 0}, {-1.7F, 4.2F, -0.3F}),
            bough({0, 2.6F, 0}, {1.7F, 4.4F, -0.6F})};
}

// Uses `seed` and `seed + 1`, so the two rocks differ. Within a theme the seeds passed in are at
// least two apart, which keeps its boulders from repeating a rock: Meadow's 1 and 5 take up 1, 2,
// 5 and 6.
Shapes Boulders(Colour colour, int seed) {
    return Mottled({Rock{.at = {0, 0.9F, 0}, .size = {3.8F, 3.2F, 3.2F}, .colour = colour, .seed = seed},
                    Rock{.at = {1.8F, 0.4F, -1.1F}, .size = 1.7F, .colour = colour, .sides = 5, .seed = seed + 1}});
}

// The centres lie lower than half the crystals' lengths, so their lower ends are buried: the tall
// one, 4.6 long and centred at 1.2, reaches about 1.1 below the ground.
Shapes Shards(Colour colour) {
    return Glowing(
        {Gem{.at = {0, 1.2F, 0}, .size = {1.8F, 4.6F, 1.8F}, .turn = {0, 20, 6}, .colour = colour, .sides = 5},
         Gem{.at = {1.2F, 0.7F, -0.4F}, .size = {1.2F, 3, 1.2F}, .turn = {0, 0, -28}, .colour = colour},
         Gem{.at = {-1, 0.5F, -0.5F}, .size = {1, 2.4F, 1}, .turn = {-10, 0, 32}, .colour = colour}},
        0.25F);
}

Shapes Bush(Colour leaves) {
    return Mottled({Rock{.at = {0, 0.6F, 0}, .size = {2.4F, 1.8F, 2.2F}, .colour = leaves, .sides = 5},
                    Rock{.at = {1.1F, 0.4F, -0.4F}, .size = 1.4F, .colour = leaves, .sides = 5, .seed = 2}});
}

// Three thin cones, each set off the middle and tilted outwards by 22 degrees, make a spreading
// tuft.
Shapes Blades(Colour colour) {
    return Around(
        3, Cone{.at = {0, 0.5F, 0.3F}, .size = {0.45F, 1.2F, 0.45F}, .turn = {22, 0, 0}, .colour = colour, .sides = 3});
}

// The gold middle lies 0.06 above the petals, so the two discs do not share a plane.
Shapes Flower(Colour petals) {
    return {Disc{.at = {0, 0.5F, 0}, .size = 1.15F, .colour = petals, .sides = 5},
            Disc{.at = {0, 0.56F, 0}, .size = 0.45F, .colour = Gold, .sides = 5}};
}

Shapes Pebble(Colour colour) {
    return Dome{.at = {0, 0.25F, 0}, .size = {1.2F, 0.6F, 0.9F}, .colour = colour, .sides = 5};
}

// The foam has to be wider than both rocks to show as a rim: in x the rocks span -2.1 to 2.4 and
// the foam -2.6 to 3.
Shapes Skerry(Colour rock, Colour foam) {
    return {Glowing(Disc{.at = {0.2F, 0.3F, -0.1F}, .size = {5.6F, 1, 4.6F}, .colour = foam, .sides = 10}),
            Mottled({Dome{.at = {-0.4F, 1.4F, 0.2F}, .size = {3.4F, 2.4F, 3}, .colour = rock, .sides = 5},
                     Dome{.at = {1.4F, 0.8F, -0.6F}, .size = {2, 1.2F, 1.8F}, .colour = rock, .sides = 5}})};
}

// The bloom is a cone whose top is 2.2 times as wide as its foot, so it opens upwards like a cup.
Shapes LilyPads(Colour leaf, Colour bloom) {
    return {Disc{.at = {0, 0.3F, 0}, .size = 3.6F, .colour = leaf, .sides = 9},
            Disc{.at = {2.7F, 0.3F, -1.2F}, .size = 2, .colour = Lighter(leaf, 0.2F), .sides = 8},
            Cone{.at = {0.3F, 0.7F, 0}, .size = {0.7F, 0.7F, 0.7F}, .colour = bloom, .top = 2.2F}};
}

// Both slabs have their underside at 0.1, but the larger rises to 0.9 and the smaller to 0.7.
Shapes Floe(Colour top, Colour side) {
    return Shaded(side, {Cylinder{.at = {0, 0.5F, 0}, .size = {5, 0.8F, 3.8F}, .colour = top, .sides = 5},
                         Cylinder{.at = {3.3F, 0.4F, -1.8F}, .size = {2, 0.6F, 1.8F}, .colour = top, .sides = 5}});
}

// Here and in the other looks, the named fields must keep the order in which ThemeLook declares
// them, or C++ rejects the initialiser.
ThemeLook MeadowLook() {
    return {.sea = {Rgb(0x2FB2F0), Rgb(0x1F93E6)},
            .shallows = Rgb(0x6FDDF5),
            .foam = Rgb(0xEFFDFF),
            .turf = Rgb(0x7AD446),
            .highTurf = Rgb(0xD2F566),
            .turfEdge = Rgb(0x55B63E),
            .cliff = Rgb(0xD29A5C),
            .cliffFoot = Rgb(0x9A633F),
            .road = Rgb(0xFBE3A6),
            .roadEdge = Rgb(0xDDB06A),
            .masonry = Rgb(0xC3CAD9),
            .trees = {Leafy(Rgb(0x4CC44E)), Fir(Pine, Rgb(0x52CC6A)), Leafy(Rgb(0x3BB560)), Leafy(Rgb(0xFFA9CB))},
            .rocks = {Boulders(Stone, 1), Bush(Green), Boulders(Silver, 5)},
            .tufts = {Blades(Green), Flower(White), Blades(Rgb(0x5BC03E)), Flower(Pink), Flower(Yellow)},
            .flotsam = {Skerry(Stone, Rgb(0xC9F4FF)), LilyPads(Grass, Pink)}};
}

ThemeLook DunesLook() {
    // Shared by boulders, pebbles and skerries, so that loose stone matches in colour. The paler
    // boulders are derived from it too.
    const Colour sandstone = Rgb(0xE08A55);
    return {.sea = {Rgb(0x1CC6CB), Rgb(0x12A3C4)},
            .shallows = Rgb(0x78EBD6),
            .foam = Rgb(0xF3FFF6),
            .turf = Rgb(0xF8C867),
            .highTurf = Rgb(0xF28A55),
            .turfEdge = Rgb(0xE09444),
            .cliff = Rgb(0xE58A52),
            .cliffFoot = Rgb(0xB2553C),
            .road = Rgb(0xFFF4DA),
            .roadEdge = Rgb(0xCE8748),
            .masonry = Rgb(0xE9D5BC),
            .trees = {Palm(), Cactus(), Palm()},
            .rocks = {Boulders(sandstone, 2), Placed({.size = 0.55F}, Cactus()), Boulders(Lighter(sandstone), 7)},
            .tufts = {Blades(Rgb(0x9DB844)), Pebble(sandstone), Pebble(Cream)},
            .flotsam = {Skerry(sandstone, Rgb(0xC5FBEE))}};
}

// The snow on the firs is just their tip colour: Fir fades from it down to the needles.
ThemeLook FrostLook() {
    return {.sea = {Rgb(0x3C86E0), Rgb(0x2A5FC4)},
            .shallows = Rgb(0x74C4F5),
            .foam = Rgb(0xE2F7FF),
            .turf = Rgb(0xE2F0FD),
            .highTurf = Rgb(0xFFFFFF),
            .turfEdge = Rgb(0xB4D6F7),
            .cliff = Rgb(0x8FD3F5),
            .cliffFoot = Rgb(0x5590DB),
            .road = Rgb(0xEBCFA8),
            .roadEdge = Rgb(0xB39383),
            .masonry = Rgb(0x9CABCB),
            .trees = {Fir(Rgb(0x16826E), Rgb(0xE6FFFA)), Fir(Rgb(0x1C7C8C), White), Fir(Pine, Mint)},
            .rocks = {Boulders(Steel, 3), Shards(Rgb(0x8FE6FF)), Boulders(Stone, 8)},
            .tufts = {Pebble(Rgb(0xCFE3F7)), Blades(Rgb(0x7FC5C9)), Pebble(Stone)},
            .flotsam = {Floe(White, Sky), Skerry(Ice, Rgb(0x9AD4FA))}};
}

// A toadstool at half size stands among the rocks: its cap, 5 wide, shrinks to 2.5, less than a
// boulder's 3.8.
ThemeLook MarshLook() {
    return {.sea = {Rgb(0x7B5BD6), Rgb(0x5340B5)},
            .shallows = Rgb(0x9C8BF0),
            .foam = Rgb(0xE3DAFF),
            .turf = Rgb(0x3FC9A2),
            .highTurf = Rgb(0xB5F5B0),
            .turfEdge = Rgb(0x25A58E),
            .cliff = Rgb(0x8C6C9E),
            .cliffFoot = Rgb(0x54407E),
            .road = Rgb(0xF3DFD0),
            .roadEdge = Rgb(0xB594AE),
            .masonry = Rgb(0xBDB4DC),
            .trees = {Toadstool(Rgb(0xFF6FA8)), Leafy(Rgb(0x1FA89B)), Toadstool(Orange), Leafy(Lilac)},
            .rocks = {Boulders(Rgb(0x8E8CC0), 4), Placed({.size = 0.5F}, Toadstool(Cyan)), Bush(Rgb(0x1E9A86))},
            .tufts = {Blades(Rgb(0x1C9482)), Flower(Lilac), Blades(Mint)},
            .flotsam = {LilyPads(Rgb(0x3FC79B), Pink), LilyPads(Teal, Yellow), Skerry(Rgb(0x8E8CC0), Rgb(0xB3A4F7))}};
}

// The cliff's foot is brighter than the cliff here, while the other four looks darken it towards
// the sea.
ThemeLook EmberLook() {
    const Colour basalt = Rgb(0x55446B);
    return {.sea = {Rgb(0xF2572B), Rgb(0xD6342F)},
            .shallows = Rgb(0xFF9A2E),
            .foam = Rgb(0xFFE45C),
            .turf = Rgb(0x7D6A9E),
            .highTurf = Rgb(0xB99CC4),
            .turfEdge = Rgb(0x5C4A7A),
            .cliff = Rgb(0x4F3D63),
            .cliffFoot = Rgb(0xA8403F),
            .road = Rgb(0xF0D5BE),
            .roadEdge = Rgb(0xB98B86),
            .masonry = Rgb(0xB7AAC6),
            .trees = {CharredTree(), Fir(Crimson, Orange)},
            .rocks = {Boulders(basalt, 6), Shards(Coral), Boulders(Rgb(0xA195B8), 9)},
            .tufts = {Pebble(basalt), Glowing(Blades(Orange), 0.5F), Pebble(Rgb(0xA195B8))},
            .flotsam = {Skerry(basalt, Orange), Floe(basalt, Crimson)}};
}

}  // namespace

// Meadow has no case of its own and is reached through the default. A theme added to MapTheme
// without a case here would also look like a meadow.
ThemeLook ThemeLook::Of(MapTheme theme) {
    switch (theme) {
        case MapTheme::Dunes: return DunesLook();
        case MapTheme::Frost: return FrostLook();
        case MapTheme::Marsh: return MarshLook();
        case MapTheme::Ember: return EmberLook();
        default: return MeadowLook();
    }
}

}  // namespace Content
