/*
 * Measures a mesh by summing one value per triangle. Both public functions get the mesh from
 * `RequireMesh`, turn its null into -1, and hand `SumOverTriangles` the measure to add up.
 */
#include "orra/common/MeshExtend.h"

#include "engine/render/MeshRenderer.h"

using namespace Engine;

namespace MeshExtend {
namespace {

const Mesh* RequireMesh(const SceneObject& obj, const Callback<>& callbackError) {
    const auto renderer = obj.Get<MeshRenderer>();
    if (renderer && renderer->mesh) return renderer->mesh.get();
    Log::Warning("There is no 'MeshFilter' component!");
    callbackError();
    return nullptr;
}

template <class Measure>
float SumOverTriangles(const Mesh& mesh, Vec3 scale, Measure measure) {
    // Only scale is applied, since turning or moving a mesh changes neither its area nor its
    // volume.
    const auto corner = [&](int index) { return mesh.Vertices()[mesh.Indices()[index]].position * scale; };
    float sum = 0;
    // Each triangle takes three indices: two triangles start at 0 and 3.
    for (int first = 0; first < 3 * mesh.TriangleCount(); first += 3) {
        sum += measure(corner(first), corner(first + 1), corner(first + 2));
    }
    return sum;
}

// By Heron's formula, whose product rounding can take below 0 for a flat triangle.
float CalculateTriangleArea(Vec3 p1, Vec3 p2, Vec3 p3) {
    const float a = Distance(p1, p2);
    const float b = Distance(p2, p3);
    const float c = Distance(p3, p1);
    // Half the perimeter: sides 3, 4 and 5 give 6, and the root of 6 * 3 * 2 * 1 is an area of 6.
    const float s = (a + b + c) / 2;
    return std::sqrt(std::max(s * (s - a) * (s - b) * (s - c), 0.0F));
}

/// Signed, of the tetrahedron that the triangle makes with `centre`.
float CalculateVolumeOfTriangle(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 centre) {
    return Dot(Cross(p1 - centre, p2 - centre), p3 - centre) / 6;
}

Vec3 GetCenter(const Mesh& mesh) {
    Vec3 sum{};
    for (const MeshVertex& vertex : mesh.Vertices()) sum += vertex.position;
    return sum / static_cast<float>(mesh.Vertices().size());
}

}  // namespace

float GetArea(const SceneObject& obj, const Callback<>& callbackError) {
    const Mesh* mesh = RequireMesh(obj, callbackError);
    return mesh ? SumOverTriangles(*mesh, obj.WorldScale(), CalculateTriangleArea) : -1;
}

float GetVolume(const SceneObject& obj, const Callback<>& callbackError) {
    const Mesh* mesh = RequireMesh(obj, callbackError);
    if (!mesh) return -1;
    // On a closed mesh the signed sum is the same from any point, so the centre need not be scaled
    // as the corners are.
    const auto volume = [centre = GetCenter(*mesh)](Vec3 p1, Vec3 p2, Vec3 p3) {
        return CalculateVolumeOfTriangle(p1, p2, p3, centre);
    };
    // The sign of the sum depends only on which way the triangles wind.
    return std::abs(SumOverTriangles(*mesh, obj.WorldScale(), volume));
}

}  // namespace MeshExtend
