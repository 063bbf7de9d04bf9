// veltra_robot: drives the program with seeded random real events on an X display.
//   veltra_robot run [--seconds N] [--seed S] [--findings DIR] [--shrink-seconds N] [--report-only KINDS]
//                    OPTIONS
//   veltra_robot replay OPTIONS SCRIPT...
//   veltra_robot shrink [--shrink-seconds N] OPTIONS SCRIPT
// OPTIONS: --program PATH --tool PATH --data CSV --work DIR [--verbose]
// A run prints its seed, its events and their rate; a finding is shrunk to a script kept in the findings
// folder and printed with its report. The exit status is 0 with no finding, 1 with one, 2 on a robot error.
#include "CRobot.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

// Turns the command line into a setup, prepares one robot from it and hands that robot to one of
// three modes. Replay sends kept scripts again, shrink replays one script and cuts it down if the
// finding comes back, and run plays one seed after another until the time is up. A finding passes
// from the robot's Run or Replay to the console and, in the run and shrink modes, on to Shrink and
// a script file. Prepare has to succeed before a mode starts, and a robot that reports a failed
// start ends a run or a replay with status 2.
void PrivPrintFinding(const SRobotFinding& iFinding) {
    std::printf("FINDING: %s: %s\n%s\n", iFinding.mKind.c_str(), iFinding.mKey.c_str(),
                iFinding.mReport.c_str());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: veltra_robot run|replay [options] [scripts]\n");
        return 2;
    }
    const std::string mode = argv[1];
    SRobotSetup setup;
    double seconds = 180;
    double shrinkSeconds = 900;
    std::uint64_t seed = 0;
    bool seeded = false;
    std::string findings = ".";
    std::string reportOnly;
    std::vector<std::string> scripts;
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        // Takes the word after the option and moves i past it, so the loop does not read it as an
        // option too. At the end of the command line it gives an empty string, which leaves a
        // required path empty for the check below and a number at 0.
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (option == "--program")
            setup.mProgram = value();
        else if (option == "--tool")
            setup.mDocumentTool = value();
        else if (option == "--data")
            setup.mData = value();
        else if (option == "--work")
            setup.mWorkFolder = value();
        else if (option == "--seconds")
            seconds = std::atof(value().c_str());
        else if (option == "--shrink-seconds")
            shrinkSeconds = std::atof(value().c_str());
        else if (option == "--seed") {
            seed = std::strtoull(value().c_str(), nullptr, 10);
            // A flag, and not a seed of 0, marks that a seed was given, so --seed 0 is honoured.
            seeded = true;
        } else if (option == "--findings")
            findings = value();
        else if (option == "--report-only")
            reportOnly = "," + value() + ",";
        else if (option == "--check-every")
            setup.mCheckEvery = std::atoi(value().c_str());
        else if (option == "--verbose")
            setup.mVerbose = true;
        else
            scripts.push_back(option);
    }
    if (setup.mProgram.empty() || setup.mDocumentTool.empty() || setup.mData.empty() ||
        setup.mWorkFolder.empty()) {
        std::fprintf(stderr, "veltra_robot needs --program, --tool, --data and --work\n");
        return 2;
    }
    // Resolved against the current folder before the robot gets the setup, so both paths still
    // hold if that folder changes later.
    setup.mWorkFolder = std::filesystem::absolute(setup.mWorkFolder).string();
    setup.mProgram = std::filesystem::absolute(setup.mProgram).string();
    CRobot robot(setup);
    if (!robot.Prepare())
        return 2;

    if (mode == "replay") {
        int status = 0;
        for (const std::string& script : scripts) {
            std::string error;
            const std::vector<CRobotEvent> events = CRobotEvent::ReadScript(script, error);
            if (!error.empty()) {
                std::fprintf(stderr, "robot error: %s\n", error.c_str());
                return 2;
            }
            const SRobotFinding finding = robot.Replay(events);
            if (robot.HasStartFailed())
                return 2;
            std::printf("%s: %zu events: %s\n", script.c_str(), events.size(),
                        finding.IsFound() ? "FINDING" : "fine");
            if (finding.IsFound()) {
                PrivPrintFinding(finding);
                status = 1;
            }
        }
        // A finding outranks robot errors: the status is 1 if some script gave one, else 2 if the
        // robot counted errors, else 0.
        return status != 0 ? status : (robot.GetRobotErrors() > 0 ? 2 : 0);
    }
    if (mode == "shrink") {
        // Shrinks a kept script further: ./veltra_robot shrink OPTIONS SCRIPT (writes SCRIPT.shrunk).
        std::string error;
        // Only the first script is read. Without one the list stays empty and front() is not
        // called, as it must not be on an empty vector.
        const std::vector<CRobotEvent> events =
            scripts.empty() ? std::vector<CRobotEvent>() : CRobotEvent::ReadScript(scripts.front(), error);
        if (events.empty() || !error.empty()) {
            std::fprintf(stderr, "robot error: no script to shrink %s\n", error.c_str());
            return 2;
        }
        // The replay supplies the finding that Shrink has to keep, so a script that no longer
        // gives one ends here with status 0.
        const SRobotFinding finding = robot.Replay(events);
        if (!finding.IsFound()) {
            std::printf("%s: no finding to shrink\n", scripts.front().c_str());
            return 0;
        }
        if (finding.mKind == "save")
            robot.KeepSavedPair(scripts.front());
        const std::vector<CRobotEvent> shrunk = robot.Shrink(events, finding, shrinkSeconds);
        CRobotEvent::WriteScript(scripts.front() + ".shrunk", shrunk, finding.mKind + ": " + finding.mKey);
        std::printf("%s: %zu events to %zu\n", scripts.front().c_str(), events.size(), shrunk.size());
        // The finding was seen again, so the status is 1 even though the shrinking went well.
        return 1;
    }
    if (mode != "run") {
        std::fprintf(stderr, "veltra_robot: unknown mode %s\n", mode.c_str());
        return 2;
    }
    if (!seeded)
        seed = std::random_device()() ^
               static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // The steady clock keeps the time limit right when the system time is changed during a run.
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    std::size_t events = 0;
    // Sums the time spent in Run alone, so that shrinking does not lower the rate printed at the
    // end.
    double eventSeconds = 0;
    int found = 0;
    int reported = 0;
    // Each round takes the next seed, so --seed 7 plays 7, 8, 9 and so on, and a round can be
    // repeated by giving its printed seed. Shrinking counts against the limit: with 180 seconds, a
    // finding at 60 followed by 130 of shrinking makes 190, and no further round starts.
    for (std::uint64_t round = seed; elapsed() < seconds; ++round) {
        std::printf("robot: seed %llu, %.0f s\n", static_cast<unsigned long long>(round),
                    seconds - elapsed());
        std::fflush(stdout);
        const double roundStart = elapsed();
        const SRobotFinding finding = robot.Run(round, seconds - elapsed());
        events += robot.GetEvents().size();
        eventSeconds += elapsed() - roundStart;
        // The divisor is at least one second, so a very short round gives no inflated rate: 5
        // events in 0.2 s print as 5.0 a second, not 25.
        std::printf("robot: seed %llu: %zu events in %.0f s (%.1f a second)\n",
                    static_cast<unsigned long long>(round), robot.GetEvents().size(), elapsed() - roundStart,
                    static_cast<double>(robot.GetEvents().size()) / std::max(1.0, elapsed() - roundStart));
        if (robot.HasStartFailed())
            return 2;
        if (!finding.IsFound())
            continue;
        // The list is held with a comma at each end, so a kind matches only as a whole: the option
        // value "save" is kept as ",save," and a kind that is just part of that word is not found
        // in it.
        const bool onlyReported = reportOnly.find("," + finding.mKind + ",") != std::string::npos;
        if (onlyReported) {
            ++reported;
            std::printf("robot: a finding of a kind only reported (%s):\n", finding.mKind.c_str());
        } else {
            ++found;
        }
        PrivPrintFinding(finding);
        std::filesystem::create_directories(findings);
        const std::string name = findings + "/" + finding.mKind + "-" + std::to_string(round);
        robot.KeepOutput(name + ".out");
        // Shrinking saves again over them: a save finding that its replays do not give is read from these.
        if (finding.mKind == "save")
            robot.KeepSavedPair(name);
        // A copy, so this round's events stay as they are while Shrink works with the robot. They
        // are written out first, which leaves the full script on disk if shrinking is cut short.
        const std::vector<CRobotEvent> all = robot.GetEvents();
        CRobotEvent::WriteScript(name + ".full.events", all,
                                 "seed " + std::to_string(round) + ", every event sent");
        if (onlyReported) {
            // Kept whole: the run's time goes on looking for the findings it fails on.
            std::printf("robot: finding kept as %s.full.events (%zu events)\n", name.c_str(), all.size());
            std::fflush(stdout);
            continue;
        }
        const std::vector<CRobotEvent> shrunk = robot.Shrink(all, finding, shrinkSeconds);
        CRobotEvent::WriteScript(name + ".events", shrunk,
                                 "seed " + std::to_string(round) + ": " + finding.mKind + ": " +
                                     finding.mKey);
        std::printf("robot: finding kept as %s.events (%zu events of %zu)\n", name.c_str(), shrunk.size(),
                    all.size());
        std::fflush(stdout);
    }
    std::printf("robot: %zu events in %.0f s: %.1f a second; %d findings, %d only reported, %d robot errors, "
                "%d restarts\n",
                events, eventSeconds, static_cast<double>(events) / std::max(1.0, eventSeconds), found,
                reported, robot.GetRobotErrors(), robot.GetRestarts());
    // Findings of the kinds only reported were counted apart and leave the status at 0.
    return found > 0 ? 1 : 0;
}
