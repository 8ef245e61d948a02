/*
 * Runs two checks as commands: random play for a given number of frames, and a tour that looks for
 * layout flaws at each stop. Both print their findings as lines and then return a verdict, whose
 * JSON holds the counts and whose isClean is true only if the lists of findings stayed empty. The
 * session's errors go into the JSON as a count and leave isClean alone.
 */
#include "playtest/main/CheckCommands.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include <CLI/CLI.hpp>

#include "engine/core/Strings.h"
#include "playtest/Inspection.h"
#include "playtest/Monkey.h"
#include "playtest/Session.h"
#include "playtest/Tour.h"

using namespace Engine;

namespace Playtest {
namespace {

void PrintAll(std::string_view kind, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) std::puts(Fmt("{}: {}", kind, line).c_str());
}

class RandomPlay final : public Command {
public:
    RandomPlay() : Command("monkey", "Tap, hold, drag and restart at random, and see that nothing sticks or is lost") {}

    void AddOptions(CLI::App& command) override {
        // The option writes straight into m_frames, so this object must outlive the parsing. Zero
        // and negative numbers are refused.
        command.add_option("--frames", m_frames, "How long to go on")
            ->check(CLI::PositiveNumber)
            ->capture_default_str();
    }

    Verdict Run(Session& session) override {
        const MonkeyRecord record = Monkey(session).Play(m_frames);
        std::string pages;
        // Two pages give "opened: A 3, B 2, in 12 minutes of game time".
        for (const auto& [page, count] : record.pagesOpened) pages += Fmt(" {} {},", page, count);
        std::puts(Fmt("opened:{} in {:.0f} minutes of game time", pages, session.GameSeconds() / 60).c_str());
        PrintAll("stuck", record.stuck);
        PrintAll("fault", record.faults);
        // The doubled braces come out as single ones, which makes this a JSON object.
        return {Fmt(R"({{"frames": {}, "errors": {}, "stuck": {}, "faults": {}, "probes": {}, "restarts": {}}})",
                    session.Frames(), session.Errors().size(), record.stuck.size(), record.faults.size(), record.probes,
                    session.Restarts()),
                record.stuck.empty() && record.faults.empty()};
    }

private:
    std::uint64_t m_frames = 100'000;
};

/// The guides' finger taps on and on, so the highlight is looked at over the whole of one tap.
std::vector<std::string> FlawsOfHighlightOverATap(Session& session, const Tour::Highlighted& highlighted) {
    // Eight looks have seven waits between them, so they span 0.7 seconds.
    constexpr int Moments = 8;
    constexpr float SecondsApart = 0.1F;
    std::vector<std::string> flaws;
    for (int moment = 0; moment < Moments; ++moment) {
        if (moment > 0) session.Run(SecondsApart);
        for (auto& found : {FlawsOfHighlight(highlighted), FlawsOfSpotlight(highlighted), FlawsOfGuideHands()}) {
            for (const std::string& flaw : found) {
                // A flaw seen at several moments counts once, as long as its text stays the same.
                if (std::ranges::find(flaws, flaw) == flaws.end()) flaws.push_back(flaw);
            }
        }
    }
    return flaws;
}

class GuidedTour final : public Command {
public:
    GuidedTour()
        : Command("tour", "Visit every page, guide, map and hero, check the layout, and with --out take pictures") {}

    void AddOptions(CLI::App& /*command*/) override {}

    Verdict Run(Session& session) override {
        int stops = 0;
        int flaws = 0;
        Tour tour(session, [&](std::string_view stop, const Tour::Highlighted& highlighted) {
            // Taken before the checks, since those of a highlight let the game run on. The number
            // keeps the pictures in the order of the stops: 01, 02 and so on.
            session.Screenshot(Fmt("{:02}-{}", ++stops, stop));
            std::vector<std::string> found = FlawsOnScreen();
            if (highlighted.empty()) {
                // The look over a whole tap includes the guides' hands already, so they are
                // checked here only without a highlight.
                std::ranges::move(FlawsOfGuideHands(), std::back_inserter(found));
            } else {
                std::ranges::move(FlawsOfHighlightOverATap(session, highlighted), std::back_inserter(found));
            }
            PrintAll(stop, found);
            flaws += static_cast<int>(found.size());
        });
        tour.VisitPages();
        tour.VisitMaps();
        tour.VisitHeroes();
        return {Fmt(R"({{"stops": {}, "flaws": {}, "errors": {}}})", stops, flaws, session.Errors().size()),
                flaws == 0};
    }
};

}  // namespace

std::unique_ptr<Command> MonkeyCommand() { return std::make_unique<RandomPlay>(); }
std::unique_ptr<Command> TourCommand() { return std::make_unique<GuidedTour>(); }

}  // namespace Playtest
