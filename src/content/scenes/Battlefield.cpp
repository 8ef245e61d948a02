/*
 * Assembles the world of a battle below one root: the camera rig, the managers, the status effects
 * and the particles. The level manager comes last and receives the templates of monsters, maps and
 * heroes together with the particles controller. It is returned so that the caller can connect the
 * pages to it.
 */
#include "content/scenes/Battlefield.h"

#include "content/effects/BattleEffects.h"
#include "content/heroes/Heroes.h"
#include "content/maps/Maps.h"
#include "content/monsters/Monsters.h"
#include "content/monsters/StatusEffects.h"
#include "corvane/camera/CameraController.h"
#include "corvane/particles/ParticlesController.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "game/battle/GameSpeed.h"
#include "game/battle/LevelManager.h"
#include "game/battle/waves/AreaManager.h"
#include "game/guides/GuideManager.h"
#include "game/menus/EnhanceManager.h"
#include "game/skills/AbilityManager.h"
#include "orra/common/LayerRootManager.h"
#include "orra/common/TagLayer.h"

using namespace Engine;

namespace Content {
namespace {

// The view is measured from the world's origin; the map fills in the measures.
void AddCameraRig(SceneObject& rig) {
    SceneObject& eye = rig.AddChild("Main Camera");
    eye.SetTag(std::string(TagLayer::tag_MainCamera));
    eye.Add<Camera>();
    eye.Add<AudioListener>();

    SceneObject& view = rig.AddChild("Default Camera");
    view.Add<CameraNoise>();
    auto& shot = view.Add<VirtualCamera>();
    // The rig is its own target for both place and aim, so the shot depends on no unit in the
    // battle.
    shot.follow = shot.lookAt = rig;

    auto& controller = rig.Add<Corvane::CameraController>();
    // The brain sits on the object that has the real camera, while the shot sits on a sibling of
    // it. The controller on the rig holds both, and knows the shot as DefaultCamera.
    controller.cameraBrain = eye.Add<CameraBrain>();
    controller.virtualCameras = {{Corvane::CameraType::DefaultCamera, shot}};
}

}  // namespace

LevelManager& AddBattlefield(SceneObject& root) {
    AddCameraRig(root.AddChild("Camera Rig"));
    root.AddChild("GameSpeed").Add<GameSpeed>();
    root.AddChild("LayerRootManager").Add<LayerRootManager>();
    root.AddChild("AreaManager").Add<AreaManager>();
    root.AddChild("AbilityManager").Add<AbilityManager>();
    root.AddChild("EnhanceManager").Add<EnhanceManager>();
    root.AddChild("GuideManager").Add<GuideManager>();
    AddStatusEffects(root);
    auto& effects = root.AddChild("ParticlesController").Add<Corvane::ParticlesController>();
    // The controller gets its particles before the level manager is given a reference to it.
    effects.particles = BattleParticles();

    auto& level = root.AddChild("LevelManager").Add<LevelManager>();
    level.EnemyPrefabs = MonsterTemplates();
    level.mapPrefabs = Maps::Templates();
    // These are templates, not units: nothing here puts a hero, a monster or a map into the scene.
    level.characters = HeroTemplates();
    level.m_particlesController = effects;
    return level;
}

}  // namespace Content
