#pragma once

#include "engine/core/Callback.h"
#include "engine/core/SceneObject.h"

/// Measures the mesh that an object shows, in the world's units. For an object without one they warn,
/// call `callbackError` and give -1.
namespace MeshExtend {

float GetArea(const Engine::SceneObject& obj, const Engine::Callback<>& callbackError = {});
/// Of a closed mesh.
float GetVolume(const Engine::SceneObject& obj, const Engine::Callback<>& callbackError = {});

}  // namespace MeshExtend
