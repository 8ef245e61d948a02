/*
 * Holds the two commands that play the game: one battle from a prepared save, or a whole campaign.
 * Both work in two steps: AddOptions binds flags to members, and Run reads those members after
 * parsing, so a command object must live through both. Run prints readable lines for people as it
 * goes and returns the JSON summary for the caller to print last. The habits options and the
 * printing of battle records are shared between them.
 */
#include "playtest/main/PlayCommands.h"

#include <cstdio>

#include <CLI/CLI.hpp>

#include "engine/core/Names.h"
#include "engine/core/Strings.h"
#include "playtest/BattlePlayer.h"
#include "playtest/Campaign.h"
#include "playtest/PreparedSave.h"

using namespace Engine;

namespace Playtest {
namespace {

void Print(const std::string& line) { std::puts(line.c_str()); }

void AddHabitOptions(CLI::App& command, Habits& habits) {
    // The flags write straight into the habits, which must therefore outlive the parse.
    command.add_flag("--double-speed", habits.usesDoubleSpeed, "Switch every battle to x2");
    // The leading "!" makes this a negated flag: giving --no-upgrades stores false in
    // upgradesInMenus, and leaving it out keeps the default.
    command.add_flag("!--no-upgrades", habits.upgradesInMenus, "Upgrade no card and buy no enhancement");
}

/// By the name of its type, or by its id.
RoleType ParseHero(const std::string& text) {
    // A number is cast without a check, so the test for an empty name below is what refuses an id
    // that belongs to no hero. Text that is neither a number nor a type's name becomes None and is
    // refused there too.
    const auto id = ParseInt(text);
    const RoleType hero = id ? static_cast<RoleType>(*id) : ParseEnum<RoleType>(text).value_or(RoleType::None);
    if (hero == RoleType::None || EnumName(hero).empty()) throw CLI::ValidationError("--deck", text + " is not a hero");
    return hero;
}

// The column widths match the header, so change both together. The furthest point is stored as a
// fraction: 0.42 prints as 42%.
void PrintWaves(const BattleRecord& battle) {
    Print("  wave  seconds  crowd  furthest  life  heroes  skills");
    int number = 0;
    for (const WaveRecord& wave : battle.waves) {
        Print(Fmt("{:6} {:8.0f} {:6} {:8.0f}% {:5} {:7} {:7}", ++number, wave.seconds, wave.largestCrowd,
                  wave.furthest * 100, wave.crystalLife, wave.heroLevels, wave.skills));
    }
}

void PrintSummary(const BattleRecord& battle) {
    std::string deck;
    // Each name brings its own leading space, which is why the format below ends in "by{}" with
    // none: two heroes give "by Archer Ice".
    for (const int hero : battle.deck) deck += Fmt(" {}", EnumName(static_cast<RoleType>(hero)));
    Print(Fmt("map {}: {} in wave {} after {:.0f} s with {} life, at most {:.0f}% of it lost in a wave, by{}",
              battle.map, battle.isWon ? "won" : "lost", battle.waves.size(), battle.Seconds(),
              battle.waves.back().crystalLife, battle.LargestWaveLoss() * 100, deck));
}

class Battle final : public Command {
public:
    Battle() : Command("battle", "Play one battle, from the save of a player who has come as far as its map") {}

    void AddOptions(CLI::App& command) override {
        command.add_option("--map", m_progress.map, "The map's number (default: 1)");
        // Runs during parsing, so an unknown hero ends the parse with a usage error before any
        // session is opened. Heroes keep the order in which they were typed.
        const auto setDeck = [this](const std::vector<std::string>& heroes) {
            for (const std::string& hero : heroes) m_progress.deck.push_back(ParseHero(hero));
        };
        command
            .add_option_function<std::vector<std::string>>("--deck", setDeck, "Up to four heroes, such as Archer,Ice")
            ->delimiter(',');
        AddHabitOptions(command, m_habits);
    }

    Verdict Run(Session& session) override {
        // Copied here and not in AddOptions, because the flag has its final value only after
        // parsing. The save then matches the habits: a player who never upgrades starts from a
        // save without upgrades.
        m_progress.isUpgraded = m_habits.upgradesInMenus;
        OpenBattle(session, m_progress);
        const BattleRecord battle = BattlePlayer(session, m_habits).Play();
        PrintWaves(battle);
        PrintSummary(battle);
        // Doubled braces print as single ones. The hash is padded to eight hex digits, so 0x1a2b
        // appears as "00001a2b" and can be compared as text between runs with the same seed.
        return {Fmt(R"({{"result": "{}", "waves": {}, "kills": {}, "errors": {}, "state_hash": "{:08x}"}})",
                    battle.isWon ? "win" : "fail", battle.waves.size(), battle.kills, session.Errors().size(),
                    battle.stateHash)};
    }

private:
    Progress m_progress;
    Habits m_habits;
};

class Campaign final : public Command {
public:
    Campaign() : Command("campaign", "Play the whole game from a new install, with restarts along the way") {}

    void AddOptions(CLI::App& command) override {
        AddHabitOptions(command, m_plan.habits);
        command.add_option("--patience", m_plan.patience, "Give up after losing one map this often")
            ->check(CLI::PositiveNumber)
            ->capture_default_str();
        command.add_flag("--waves", m_printsWaves, "Print a line for every wave");
        // Only this command offers the novice habit; a single battle keeps its default.
        command.add_flag("--novice", m_plan.habits.isNovice,
                         "Play as someone new: follow the guides, tap Summon and Upgrade whenever they can be paid "
                         "for, take the middle card, never drag or reroll, and in the menus do only what a guide "
                         "points at");
    }

    Verdict Run(Session& session) override {
        // Must be set before PlayCampaign, which receives the plan. The callback reads members
        // through this, so the command has to outlive the campaign.
        m_plan.onBattle = [this](const BattleRecord& battle) {
            if (m_printsWaves) PrintWaves(battle);
            PrintSummary(battle);
        };
        const CampaignRecord campaign = PlayCampaign(session, m_plan);
        // The two literals join into one line of JSON. Minutes come from the game's own time, not
        // the clock on the wall: 90 game seconds print as 1.5.
        return {Fmt(R"({{"maps_won": {}, "battles": {}, "defeats": {}, "largest_wave_loss": {:.2f}, "guides": {}, )"
                    R"("minutes": {:.1f}, "errors": {}}})",
                    campaign.MapsWon(), campaign.battles.size(), campaign.Defeats(), campaign.LargestWaveLoss(),
                    campaign.guidesFinished, session.GameSeconds() / 60, session.Errors().size())};
    }

private:
    CampaignPlan m_plan;
    bool m_printsWaves = false;
};

}  // namespace

std::unique_ptr<Command> BattleCommand() { return std::make_unique<Battle>(); }
std::unique_ptr<Command> CampaignCommand() { return std::make_unique<Campaign>(); }

}  // namespace Playtest
