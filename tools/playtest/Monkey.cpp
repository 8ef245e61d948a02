/*
 * Plays the game at random over a series of saves and records the faults, dead ends and opened
 * pages it meets. Each save is prepared, launched and played in alternating spells of wild
 * gestures and sensible play, with probes in between that check whether the game can still be got
 * out of its present state. A hook that the session runs after each frame works alongside: it
 * collects the watchdog's faults and sets the length of the next frame. Spells and hook share one
 * random stream and the usual frame time, which the spells set and the hook varies.
 */
#include "playtest/Monkey.h"

#include <algorithm>
#include <array>

#include "engine/core/Names.h"
#include "engine/core/Strings.h"
#include "game/data/Tables.h"
#include "game/menus/EnhanceManager.h"
#include "playtest/BattlePlayer.h"
#include "playtest/MenuPlayer.h"
#include "playtest/PreparedSave.h"
#include "playtest/Rescuer.h"
#include "playtest/Session.h"
#include "playtest/Sight.h"
#include "playtest/WildFinger.h"

using namespace Engine;

namespace Playtest {
namespace {

// 1/60 stands twice and is drawn twice as often as the others. The last entry must stay the
// longest, as back() supplies the frame time for launches and sensible play.
constexpr std::array FrameTimes{1.0F / 144, 1.0F / 60, 1.0F / 60, 1.0F / 30, 1.0F / 15, 0.1F};
constexpr std::array WindowSizes{Vec2i{540, 960},  Vec2i{360, 640},   Vec2i{540, 1200},
                                 Vec2i{900, 1200}, Vec2i{1920, 1080}, Vec2i{180, 1000}};
/// The maps on reaching which a menu guide starts.
constexpr std::array GuideMaps{2, 3, 5};

// Range leaves out its upper bound, so the index stays inside; `choices` must not be empty. The
// result may refer into `choices`, which has to outlive it.
const auto& OneOf(const auto& choices, RandomStream& random) {
    return choices[random.Range(0, static_cast<int>(choices.size()))];
}

/// The player has just won the map before: its gold is there, and its hero and its reward are still to come.
void PrepareArrival(int map, RandomStream& random) {
    // `map` must be at least 2. For map 3 the save is made at map 2, and the gold comes from row
    // 1, which is map 2's.
    PrepareSave({.map = map - 1, .isUpgraded = random.Value() < 0.5F, .areGuidesFinished = false});
    GameData::GoldIncrease(Tables::Current().map.Data.at(static_cast<std::size_t>(map - 2)).reward_gold);
    GameData::LevelWin(1, map);
    GameData::FinishGuide(GuideType::FirstBuy);
    for (const GuideType guide : {GuideType::SecondBuy, GuideType::FirstUpgrade}) {
        if (random.Value() < 0.6F) GameData::FinishGuide(guide);
    }
}

void PrepareVeteran(int map, RandomStream& random) {
    Progress progress{.map = map, .isUpgraded = random.Value() < 0.5F};
    while (std::ssize(progress.deck) < EnhanceManager::DeckSize) {
        const auto hero = static_cast<RoleType>(OneOf(Tables::Current().hero.Data, random).id);
        // A hero drawn twice ends the draw, so some decks stay short. This also keeps the loop
        // finite when the table has fewer heroes than a deck holds.
        if (std::ranges::count(progress.deck, hero) > 0) break;
        progress.deck.push_back(hero);
    }
    PrepareSave(progress);
}

}  // namespace

// The hook keeps a pointer to this object and replaces any earlier one, so a session serves one
// monkey at a time, which has to stay where it is in memory.
Monkey::Monkey(Session& session) : m_session(session), m_random(Random::Fresh()) {
    m_session.afterEachFrame = [this] { AfterFrame(); };
}

Monkey::~Monkey() { m_session.afterEachFrame = {}; }

// `frames` is a total on the session's own counter, not a number of frames to add.
MonkeyRecord Monkey::Play(std::uint64_t frames) {
    while (m_session.Frames() < frames) {
        BeginSave();
        // About half of the saves get 500 to 2,499 frames, the rest 500 to 11,999. A session with
        // a save folder stays on one save until the end.
        const int span = m_random.Range(500, Roll(0.5F) ? 2'500 : 12'000);
        PlayUntil(m_session.HasSaveFolder() ? frames : std::min(frames, m_session.Frames() + span));
    }
    for (const auto& [fault, frame] : m_firstFrameOfFault) m_record.faults.push_back(Fmt("frame {}: {}", frame, fault));
    return m_record;
}

// In turn: a new install, the start of a menu guide, and any map with any heroes.
void Monkey::BeginSave() {
    if (m_savesBegun > 0) m_session.Reinstall();
    const int mapCount = static_cast<int>(Tables::Current().map.Data.size());
    const int turn = m_savesBegun++ % 3;
    // The smaller number keeps the guide's map within the table: with 4 maps, a draw of 5 becomes
    // 4. With a single map this turn is a new install too.
    if (turn == 1 && mapCount > 1) PrepareArrival(std::min(OneOf(GuideMaps, m_random), mapCount), m_random);
    if (turn == 2) PrepareVeteran(m_random.Range(1, mapCount + 1), m_random);
    // The watchdog starts afresh, so that what it saw in the last save does not count against this
    // one.
    m_watchdog = {};
    m_usualFrameSeconds = FrameTimes.back();
    // Listening starts before the launch so that the pages it opens are counted.
    ListenForPages();
    m_session.Launch();
}

void Monkey::PlayUntil(std::uint64_t frame) {
    const auto spellEnd = [&](int longest) { return std::min(frame, m_session.Frames() + m_random.Range(1, longest)); };
    while (m_session.Frames() < frame) {
        m_usualFrameSeconds = OneOf(FrameTimes, m_random);
        PlayWildly(spellEnd(500));
        if (Roll(0.03F)) Restart();
        // A probe is certain once the frames are used up, so the state a save ends in is looked at
        // too.
        if (Roll(0.6F) || m_session.Frames() >= frame) Probe();
        if (!Roll(IsInBattle() ? 0.6F : 0.15F)) continue;
        m_usualFrameSeconds = FrameTimes.back();
        PlaySensibly(spellEnd(700));
    }
}

void Monkey::PlayWildly(std::uint64_t untilFrame) {
    WildFinger finger(m_session, m_random);
    while (m_session.Frames() < untilFrame) finger.MakeGesture();
}

void Monkey::PlaySensibly(std::uint64_t untilFrame) {
    const Habits habits{.usesDoubleSpeed = true, .takesPictures = false};
    BattlePlayer inBattle(m_session, habits);
    MenuPlayer inMenus(m_session, habits);
    // The best moments are left to the wild finger.
    const bool wasOver = BattlePlayer::IsOver();
    // Compares with the state at the start and not with "not over", so a spell that begins on a
    // finished battle can still play its way out.
    while (m_session.Frames() < untilFrame && BattlePlayer::IsOver() == wasOver && !IsBossAnnounced()) {
        if (IsInBattle()) {
            inBattle.Act();
        } else {
            inMenus.Act();
        }
    }
}

void Monkey::Probe() {
    if (Rescuer::Obstacle()) ++m_record.probes;
    // A stalled battle counts as stuck at once, without a rescue attempt.
    auto obstacle = m_watchdog.HasBattleStalled() ? "the battle never ends" : Rescuer(m_session, m_random).Rescue();
    if (!obstacle) return;
    m_record.stuck.push_back(Fmt("frame {}: {}", m_session.Frames(), *obstacle));
    // The picture has to come before the restart, which leaves the stuck state behind.
    m_session.Screenshot(Fmt("stuck-{}", m_session.Frames()));
    Restart();
}

void Monkey::Restart() {
    m_session.Restart();
    ListenForPages();
}

void Monkey::ListenForPages() {
    Corvane::UIController::OnPageOpenedEvent().Add(
        [this](Corvane::UIPage& /*page*/, const std::type_info& type) { ++m_record.pagesOpened[TypeName(type)]; });
}

void Monkey::AfterFrame() {
    // TryAdd keeps the first frame of a fault that comes back, so each fault is reported once.
    for (const std::string& fault : m_watchdog.Check()) m_firstFrameOfFault.TryAdd(fault, m_session.Frames());
    if (Roll(0.002F)) m_session.ResizeWindow(OneOf(WindowSizes, m_random));

    // Now and then a frame takes next to no time, or the machine hangs for a moment.
    constexpr std::array OddFrameTimes{0.0001F, 0.1F, 3.0F};
    // One frame in 50 on average is odd; the others vary by half around the usual time, so 0.1
    // gives 0.05 to 0.15 seconds.
    m_session.frameSeconds =
        Roll(0.02F) ? OneOf(OddFrameTimes, m_random) : m_usualFrameSeconds * m_random.Range(0.5F, 1.5F);
}

}  // namespace Playtest
