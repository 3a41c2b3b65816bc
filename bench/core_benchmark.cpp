// Building the snippet and its clipboard text (buildSnippet + joinLines) for
// messages from 100 bytes to 10 MB, each beside its floor: a plain copy of the
// same message. After the usual table it prints, per size, the time per byte
// and the ratio to the floor, from the medians when run with repetitions.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "french_text.hpp"
#include "snippet.hpp"

namespace {

using quillora::DesignerChoices;

struct MessageSize {
    const char* label;
    std::size_t bytes;
};

constexpr std::array<MessageSize, 4> messageSizes{{
    {"100 B", 100},
    {"10 KB", 10'000},
    {"1 MB", 1'000'000},
    {"10 MB", 10'000'000},
}};

DesignerChoices choicesWithMessage(std::size_t bytes) {
    return {quillora::IconKind::Question, quillora::ButtonSet::YesNoCancel, quillora::DefaultButton::Second,
            "Confirmation de l'enregistrement", quillora::testing::frenchText(bytes), {}};
}

void snippetAndText(benchmark::State& state, const DesignerChoices& choices) {
    for (auto _ : state) {
        const std::string text = quillora::joinLines(quillora::buildSnippet(choices));
        benchmark::DoNotOptimize(text.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * choices.message.size()));
}

void plainCopy(benchmark::State& state, const DesignerChoices& choices) {
    for (auto _ : state) {
        const std::string copy = choices.message;
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * choices.message.size()));
}

struct Workload {
    MessageSize size;
    DesignerChoices choices;
    std::string snippetName = "snippet/" + std::string(size.label);
    std::string copyName = "copy/" + std::string(size.label);
};

// The console table, with only the median and the coefficient of variation
// of repeated runs, then one line per size: from the medians when run with
// repetitions, from the single runs otherwise.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    explicit SummaryReporter(const std::vector<Workload>& workloads)
        : ConsoleReporter(OO_Tabular), workloads_(workloads) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown;
        for (const Run& run : runs) {
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (aggregate && run.aggregate_name != "median" && run.aggregate_name != "cv") continue;
            shown.push_back(run);
            const bool median = aggregate && run.aggregate_name == "median";
            if (run.error_occurred || !(median || (!aggregate && run.repetitions <= 1))) continue;
            medians_ = medians_ || median;
            nanosecondsPerRun_[run.run_name.function_name] =
                run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
        }
        ConsoleReporter::ReportRuns(shown);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::ostream& out = GetOutputStream();
        out << "\nSnippet and text against a plain copy of the message (CPU time, "
            << (medians_ ? "medians" : "single runs") << "):\n";
        for (const Workload& workload : workloads_) {
            const auto snippet = nanosecondsPerRun_.find(workload.snippetName);
            const auto copy = nanosecondsPerRun_.find(workload.copyName);
            if (snippet == nanosecondsPerRun_.end() || copy == nanosecondsPerRun_.end()) continue;
            char line[160];
            std::snprintf(line, sizeof line, "%s: %.3f ns/byte, %.1fx the floor (goal: at most 4x at 1 MB and above)\n",
                          workload.size.label, snippet->second / static_cast<double>(workload.choices.message.size()),
                          snippet->second / copy->second);
            out << line;
        }
        out.flush();
    }

private:
    const std::vector<Workload>& workloads_;
    std::map<std::string, double> nanosecondsPerRun_;
    bool medians_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<Workload> workloads;
    for (const MessageSize& size : messageSizes) workloads.push_back({size, choicesWithMessage(size.bytes)});
    for (const Workload& workload : workloads) {
        benchmark::RegisterBenchmark(workload.snippetName.c_str(),
                                     [&](benchmark::State& state) { snippetAndText(state, workload.choices); });
        benchmark::RegisterBenchmark(workload.copyName.c_str(),
                                     [&](benchmark::State& state) { plainCopy(state, workload.choices); });
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter(workloads);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
