/*
 * Creates skill objects from the text of their class name. A compile-time table pairs the type
 * information of each listed class with a function that makes one. `ClassNames` turns the table
 * into names in table order, and `Create` searches a list of those names that it keeps from its
 * first call, then uses the position it found to call the matching maker. A class joins by being
 * named in the `ListOf` arguments; nothing registers itself, so `Create` answers null for a class
 * left out.
 */
#include "game/skills/AbilityRegistry.h"

#include <array>
#include <typeinfo>

#include "engine/core/Names.h"
#include "game/skills/heroes/ArcherSkills.h"
#include "game/skills/heroes/ChainSkills.h"
#include "game/skills/heroes/CommonSkills.h"
#include "game/skills/heroes/CriticalSkills.h"
#include "game/skills/heroes/ExplosiveSkills.h"
#include "game/skills/heroes/FireSkills.h"
#include "game/skills/heroes/IceSkills.h"
#include "game/skills/heroes/RollBallSkills.h"
#include "game/skills/heroes/ThrowSkills.h"

namespace {

// Both members are plain pointers, which lets the table be a compile-time constant.
// `std::type_info` cannot be copied, so an entry points at the object that `typeid` yields, which
// lives until the program ends.
struct SkillClass {
    const std::type_info* type;
    std::unique_ptr<AbilityData> (*create)();
};

// Gives the makers of different classes one signature, so that they fit in one array. `T` needs a
// constructor without arguments and must derive from `AbilityData`. The caller owns the new
// object.
template <class T>
std::unique_ptr<AbilityData> Make() {
    return std::make_unique<T>();
}

// Expands the type list into one entry per class, in the order written, and sizes the array from
// the same list. Three types give three entries, with the second type at index 1.
template <class... T>
constexpr std::array<SkillClass, sizeof...(T)> ListOf{SkillClass{&typeid(T), &Make<T>}...};

// clang-format off
constexpr auto SkillClasses = ListOf<
    AbilityData_Common_攻击间隔, AbilityData_Common_攻击间隔大,

    AbilityData_Archer_攻击, AbilityData_Archer_攻击大, AbilityData_Archer_攻击范围,
    AbilityData_Archer_连击, AbilityData_Archer_连击次数, AbilityData_Archer_连击次数大,
    AbilityData_Archer_连击额外伤害, AbilityData_Archer_散射, AbilityData_Archer_散射伤害,
    AbilityData_Archer_散射数量, AbilityData_Archer_散射数量大, AbilityData_Archer_流血,
    AbilityData_Archer_爆炸, AbilityData_Archer_爆炸伤害, AbilityData_Archer_爆炸范围,
    AbilityData_Archer_远射, AbilityData_Archer_远射攻击范围, AbilityData_Archer_远射额外伤害,

    AbilityData_Explosive_攻击, AbilityData_Explosive_攻击大, AbilityData_Explosive_攻击范围,
    AbilityData_Explosive_连击, AbilityData_Explosive_扩散, AbilityData_Explosive_扩散伤害,
    AbilityData_Explosive_扩散范围, AbilityData_Explosive_晕眩, AbilityData_Explosive_晕眩时长,
    AbilityData_Explosive_晕眩额外伤害, AbilityData_Explosive_重击, AbilityData_Explosive_重击伤害,
    AbilityData_Explosive_重击数量, AbilityData_Explosion_巨石, AbilityData_Explosion_巨石伤害,
    AbilityData_Explosion_巨石命中数量增伤,

    AbilityData_RollBall_攻击, AbilityData_RollBall_攻击大, AbilityData_RollBall_击退,
    AbilityData_RollBall_击退距离, AbilityData_RollBall_击退连击, AbilityData_RollBall_连击,
    AbilityData_RollBall_爆炸, AbilityData_RollBall_爆炸伤害, AbilityData_RollBall_爆炸额外伤害,
    AbilityData_RollBall_攻击范围, AbilityData_RollBall_增程, AbilityData_RollBall_增程伤害次数,
    AbilityData_RollBall_增程滚距, AbilityData_RollBall_滚距, AbilityData_RollBall_滚距伤害,
    AbilityData_RollBall_滚距斜坡,

    AbilityData_Throw_攻击, AbilityData_Throw_攻击大, AbilityData_Throw_攻击范围,
    AbilityData_Throw_连击, AbilityData_Throw_连击伤害, AbilityData_Throw_连击次数,
    AbilityData_Throw_聚合, AbilityData_Throw_重击, AbilityData_Throw_重击伤害,
    AbilityData_Throw_重击数量, AbilityData_Throw_场地, AbilityData_Throw_场地伤害,
    AbilityData_Throw_场地时间, AbilityData_Throw_弹片, AbilityData_Throw_弹片伤害,
    AbilityData_Throw_弹片集中,

    AbilityData_Ice_攻击, AbilityData_Ice_攻击大, AbilityData_Ice_攻击范围,
    AbilityData_Ice_冻结, AbilityData_Ice_冻结伤害, AbilityData_Ice_冻结时间,
    AbilityData_Ice_散射, AbilityData_Ice_散射攻击力, AbilityData_Ice_散射数量,
    AbilityData_Ice_扩散, AbilityData_Ice_扩散伤害, AbilityData_Ice_扩散范围,
    AbilityData_Ice_重击, AbilityData_Ice_重击伤害, AbilityData_Ice_重击减速,

    AbilityData_Fire_攻击, AbilityData_Fire_攻击大, AbilityData_Fire_攻击范围,
    AbilityData_Fire_连击, AbilityData_Fire_爆炸, AbilityData_Fire_爆炸伤害,
    AbilityData_Fire_爆炸范围, AbilityData_Fire_灼烧, AbilityData_Fire_灼烧伤害,
    AbilityData_Fire_灼烧层数, AbilityData_Fire_重击, AbilityData_Fire_重击伤害,
    AbilityData_Fire_重击数量, AbilityData_Fire_爆炎, AbilityData_Fire_爆炎次数,
    AbilityData_Fire_爆炎额外伤害,

    AbilityData_Critical_攻击, AbilityData_Critical_攻击大, AbilityData_Critical_暴击率,
    AbilityData_Critical_连击, AbilityData_Critical_收割, AbilityData_Critical_斩杀,

    AbilityData_Chain_攻击, AbilityData_Chain_攻击大, AbilityData_Chain_攻击范围,
    AbilityData_Chain_连击, AbilityData_Chain_弹射, AbilityData_Chain_落雷>;
// clang-format on

}  // namespace

std::vector<std::string> AbilityRegistry::ClassNames() {
    std::vector<std::string> names;
    names.reserve(std::size(SkillClasses));
    for (const SkillClass& skill : SkillClasses) names.push_back(Engine::TypeName(*skill.type));
    return names;
}

std::unique_ptr<AbilityData> AbilityRegistry::Create(std::string_view className) {
    // Filled once, on the first call. Index i means the same class here and in `SkillClasses`,
    // because `ClassNames` walks the table from front to back; sorting or filtering the names
    // would make `Create` build the wrong class.
    static const std::vector<std::string> names = ClassNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The match is exact, letter case included. Each hit makes a new object, so two calls with
        // one name give two separate skills.
        if (names[i] == className) return SkillClasses[i].create();
    }
    return nullptr;
}
