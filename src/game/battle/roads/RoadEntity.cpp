/*
 * Keeps the list of monsters on a road cell up to date from trigger and death events, and plays
 * the cues for its range icon. A monster is added on entry and leaves the list on exit or death,
 * whichever comes first.
 */
#include "game/battle/roads/RoadEntity.h"

#include <algorithm>

#include "game/battle/Feedback.h"
#include "game/battle/units/RoleEntity.h"
#include "orra/common/TagLayer.h"

using namespace Engine;

bool RoadEntity::IsSlope() const { return Object().Tag() == TagLayer::tag_Slope; }

void RoadEntity::ShowAttackIcon(bool isShow, bool isExtra) {
    Feedback::Stop(isShow ? Cue_AttackIconHide : Cue_AttackIconShow);
    Feedback::Replay(isShow ? Cue_AttackIconShow : Cue_AttackIconHide);
    if (!isShow) return;
    if (NormalAttackIcon) NormalAttackIcon->SetActive(!isExtra);
    if (ExtraAttackIcon) ExtraAttackIcon->SetActive(isExtra);
}

// A monster that is switched off gets no exit call, so the cell hears of it through the death event.
void RoadEntity::OnEnable() {
    if (roadID != NoneRoadID) RoleEntity::OnDeadEvent().Add(Bind<&RoadEntity::Forget>(this));
}

void RoadEntity::OnDisable() { RoleEntity::OnDeadEvent().Remove(Bind<&RoadEntity::Forget>(this)); }

void RoadEntity::OnTriggerEnter(Collider& other) {
    const Ref<RoleEntity> monster = RoleEntity::MonsterOf(other);
    if (!monster) return;
    roleEntities.push_back(monster);
    // Neighbouring cells can list a monster at the same time; its RoadId is that of the cell it
    // entered last.
    monster->RoadId = roadID;
}

void RoadEntity::OnTriggerExit(Collider& other) {
    const HandleId monster = RoleEntity::MonsterOf(other).Id();
    const auto listed = std::ranges::find(roleEntities, monster, &Ref<RoleEntity>::Id);
    // A monster that died here has already been taken out by Forget, so finding nothing is normal.
    if (listed != roleEntities.end()) roleEntities.erase(listed);
}

void RoadEntity::Forget(RoleEntity& monster) {
    std::erase_if(roleEntities, [id = monster.Id()](const Ref<RoleEntity>& listed) { return listed.Id() == id; });
}
