/*
 * Turns descriptions of shapes into meshes and puts them on scene objects. MeshOf hashes the
 * description and, if it is new, adds each piece's solid to one mesh that it keeps for the run.
 * DistantMeshOf sends a coarser copy through the same store, and AddModel gives both meshes to one
 * renderer. Limbs are child objects that get their model through AddModel.
 */
#include "content/kit/Model.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/PerRun.h"

namespace Content {
namespace {

using namespace Engine;
using Piece = Shapes::Piece;
using Form = Piece::Form;

constexpr float RockRoughness = 0.13F;

/// Keyed by a 64-bit hash of the description, which is too long for two of a game's models to share.
struct BuiltMeshes {
    std::unordered_map<std::size_t, SharedMesh> byFingerprint;
};

/// None of the values may have padding.
template <class... Values>
void AppendBytes(std::string& bytes, const Values&... values) {
    (bytes.append(reinterpret_cast<const char*>(&values), sizeof(values)), ...);
}

// Pieces are hashed in their order, so the same pieces listed differently count as another shape
// and get a mesh of their own.
std::size_t Fingerprint(const Shapes& shape) {
    std::string bytes;
    for (const auto& [form, sides, numbers, points, place, paint] : shape.pieces) {
        // The number of points goes in before the points themselves, so a list of varying length
        // cannot be confused with the bytes that follow it.
        AppendBytes(bytes, form, sides, numbers, place, points.size());
        for (const Vec2 point : points) AppendBytes(bytes, point);
        // A piece without a bottom colour hashes like one whose bottom equals its colour, as an
        // optional's own bytes would not be reliable. A new field of Paint must be added here, or
        // shapes that differ only in it would share a mesh.
        AppendBytes(bytes, paint.colour, paint.bottom.value_or(paint.colour), paint.glow, paint.mottle, paint.smooth);
    }
    return std::hash<std::string>{}(bytes);
}

Solid SolidOf(const Piece& piece) {
    // Most forms need one extra number, kept in x. A box uses all four: its size in x, y and z and
    // its bevel in w.
    const float number = piece.numbers.x;
    switch (piece.form) {
        case Form::Box: return Solids::BevelledBox(Vec3{piece.numbers}, piece.numbers.w);
        case Form::Sphere: return Solids::Sphere(piece.sides);
        case Form::Dome: return Solids::Dome(piece.sides);
        case Form::Frustum: return Solids::Frustum(number, piece.sides);
        case Form::Capsule: return Solids::Capsule(number, piece.sides);
        case Form::Gem: return Solids::Gem(number, piece.sides);
        case Form::Torus: return Solids::Torus(number, piece.sides);
        case Form::Tube: return Solids::Tube(number, piece.sides);
        case Form::Wedge: return Solids::Wedge();
        case Form::Rock: return Solids::Sphere(piece.sides).Roughened(RockRoughness, TruncateToInt(number));
        case Form::Disc: return Solids::Disc(number, piece.sides);
        case Form::SoftDisc: return Solids::SoftDisc(number, piece.sides);
        case Form::Prism: return Solids::Extrusion(piece.points);
        case Form::Lathe: return Solids::Lathe(piece.points, piece.sides);
    }
    return {};
}

/// The same shapes with about half the facets where they are round: a rounded piece keeps three quarters of
/// its sides, and at least five. The roughness of a rock depends on its sides, so a rock keeps them.
Shapes Coarser(const Shapes& shape) {
    constexpr int FewestSides = 5;
    Shapes coarser = shape;
    for (Piece& piece : coarser.pieces) {
        // Boxes, wedges and prisms have 0 sides and are passed over here. Of the others, 16 sides
        // become 12 and 8 become 6, while 6 would give 4 and is raised to 5.
        if (piece.form == Form::Rock || piece.sides <= FewestSides) continue;
        piece.sides = std::max(FewestSides, piece.sides * 3 / 4);
    }
    return coarser;
}

bool IsSeeThrough(const Piece& piece) {
    const Paint& paint = piece.paint;
    return piece.form == Form::SoftDisc || paint.colour.a < 1 || (paint.bottom && paint.bottom->a < 1);
}

}  // namespace

SharedMesh MeshOf(const Shapes& shape) {
    // On a miss the map makes an empty entry, and the reference lets the last line fill it without
    // a second lookup.
    SharedMesh& mesh = PerRun<BuiltMeshes>().byFingerprint[Fingerprint(shape)];
    if (mesh) return mesh;
    MeshBuilder builder;
    for (const Piece& piece : shape.pieces) builder.Add(SolidOf(piece).Moved(piece.place), {}, piece.paint);
    return mesh = builder.Build();
}

SharedMesh DistantMeshOf(const Shapes& shape) {
    const SharedMesh fine = MeshOf(shape);
    const SharedMesh coarse = MeshOf(Coarser(shape));
    // If no piece could be made coarser, both calls find the same mesh. The counts are then equal
    // and there is no distant mesh.
    return coarse->TriangleCount() < fine->TriangleCount() ? coarse : nullptr;
}

MeshRenderer& AddModel(SceneObject& object, const Shapes& shape, Material material) {
    // Only an opaque material is changed, so one that is already Alpha or Additive keeps its
    // blend.
    if (material.blend == Blend::Opaque && std::any_of(shape.pieces.begin(), shape.pieces.end(), IsSeeThrough)) {
        material.blend = Blend::Alpha;
    }
    MeshRenderer& model = object.Add<MeshRenderer>(MeshOf(shape), material);
    model.distantMesh = DistantMeshOf(shape);
    return model;
}

SceneObject& AddLimb(SceneObject& parent, std::string name, Vec3 pivot, const Shapes& shape, Material material) {
    SceneObject& limb = parent.AddChild(std::move(name));
    limb.SetLocalPosition(pivot);
    AddModel(limb, shape, material);
    return limb;
}

void AddLimbPair(SceneObject& parent, const std::string& name, Vec3 pivot, const Shapes& shape) {
    AddLimb(parent, name + "R", pivot, shape);
    // Both the pivot and the shape are mirrored, since the shape is measured from the pivot: a
    // pivot at x = 0.8 puts the left limb at -0.8.
    AddLimb(parent, name + "L", {-pivot.x, pivot.y, pivot.z}, Flipped(shape));
}

BlobShadow& AddShadow(SceneObject& object, float radius) {
    auto& shadow = object.Add<BlobShadow>();
    shadow.radius = radius;
    return shadow;
}

BlobShadow& AddDroppedShadow(SceneObject& object, float radius) {
    BlobShadow& shadow = AddShadow(object, radius);
    shadow.ground = Layers::Mask(Layers::Find("Ground")) | Layers::Mask(Layers::Find("Default"));
    return shadow;
}

}  // namespace Content
