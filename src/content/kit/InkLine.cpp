/*
 * Draws a model's outline as a second mesh on the same object. AddInkLine asks ShellFor for a
 * shell of the near mesh and one of the distant mesh, and ShellFor calls ShellOf only when its
 * per-run map has none for that mesh and width.
 */
#include "content/kit/InkLine.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "content/kit/Palette.h"
#include "engine/core/PerRun.h"
#include "engine/core/SceneObject.h"

using namespace Engine;

namespace Content {
namespace {

struct BuiltShells {
    std::map<std::pair<SharedMesh, float>, SharedMesh> byMeshAndWidth;
};

SharedMesh ShellOf(const Mesh& mesh, float width) {
    // Corners that coincide become one, or the shell would tear open along the sharp edges.
    std::map<std::tuple<float, float, float>, std::uint32_t> byPosition;
    std::vector<MeshVertex> shell;
    std::vector<std::uint32_t> merged;
    for (const MeshVertex& vertex : mesh.Vertices()) {
        const Vec3 at = vertex.position;
        const auto [entry, isNew] =
            byPosition.try_emplace({at.x, at.y, at.z}, static_cast<std::uint32_t>(shell.size()));
        if (isNew) shell.push_back({.position = at, .normal = {}, .colour = Colour32::From(Palette::Ink), .glow = 1});
        // The normals of all corners at one position add up, so the shell moves out along their
        // shared direction and stays closed.
        shell[entry->second].normal += vertex.normal;
        merged.push_back(entry->second);
    }
    for (MeshVertex& vertex : shell) {
        vertex.position += Normalised(vertex.normal) * width;
        vertex.normal = Axis::Up;
    }

    std::vector<std::uint32_t> indices;
    for (const std::uint32_t index : mesh.Indices()) indices.push_back(merged[index]);
    // Reversing the whole list also reverses each triangle: 0 1 2, 0 2 3 becomes 3 2 0, 2 1 0. The
    // faces then look inward.
    std::ranges::reverse(indices);
    return std::make_shared<const Mesh>(std::move(shell), std::move(indices));
}

SharedMesh ShellFor(const SharedMesh& mesh, float width) {
    if (!mesh) return nullptr;
    // The key holds the source mesh itself, which keeps it alive as long as its shell.
    SharedMesh& shell = PerRun<BuiltShells>().byMeshAndWidth[{mesh, width}];
    if (!shell) shell = ShellOf(*mesh, width);
    return shell;
}

}  // namespace

void AddInkLine(const MeshRenderer& model, float width) {
    model.Object().Add<MeshRenderer>(ShellFor(model.mesh, width)).distantMesh = ShellFor(model.distantMesh, width);
}

}  // namespace Content
