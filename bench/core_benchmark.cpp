// Building the snippet and its clipboard text (buildSnippet + joinLines) for
// messages from 100 bytes to 10 MB, in every code form, beside a plain copy of
// the same message: the floor; and reading that text back into the design
// (readMessageBoxCall) for each call. After the usual table it prints, per
// size, the classic snippet's time per byte and its ratio to the floor, then
// each form's time per byte and its ratio to the classic form, from the
// medians when run with repetitions.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "french_text.hpp"
#include "messagebox/snippet.hpp"
#include "reading/call_reader.hpp"

namespace {

using quillora::CodeForm;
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

// The sizes over which each form's cost per byte must stay flat.
constexpr std::size_t firstFlatSize = 1;

DesignerChoices choicesWithMessage(std::size_t bytes) {
    return {quillora::IconKind::Question, quillora::ButtonSet::YesNoCancel, quillora::DefaultButton::Second,
            "Confirmation de l'enregistrement", quillora::testing::frenchText(bytes), {}};
}

std::vector<CodeForm> everyForm() {
    std::vector<CodeForm> forms;
    for (const auto& call : quillora::callForms) {
        for (const auto& values : quillora::valueForms) {
            for (const auto& answers : quillora::answerForms) forms.push_back({call.value, values.value, answers.value});
        }
    }
    return forms;
}

// As the menu stores it: "MessageBoxW Constantes Case".
std::string formLabel(const CodeForm& form) {
    return std::string(info(form.call).storedWord) + " " + std::string(info(form.values).storedWord) + " " +
           std::string(info(form.answers).storedWord);
}

// The classic form keeps its name of before the forms: "snippet/<size>".
std::string snippetName(const CodeForm& form, const MessageSize& size) {
    return "snippet/" + (form == CodeForm{} ? "" : formLabel(form) + "/") + size.label;
}

std::string copyName(const MessageSize& size) { return "copy/" + std::string(size.label); }

std::string readName(quillora::CallForm call, const MessageSize& size) {
    return "read/" + std::string(info(call).storedWord) + "/" + size.label;
}

void snippetAndText(benchmark::State& state, const DesignerChoices& choices, const CodeForm& form) {
    for (auto _ : state) {
        const std::string text = quillora::joinLines(quillora::buildSnippet(choices, form));
        benchmark::DoNotOptimize(text.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * choices.message.size()));
}

void readBack(benchmark::State& state, const std::string& text, std::size_t messageBytes) {
    for (auto _ : state) {
        const quillora::CallReading reading = quillora::readMessageBoxCall(text, quillora::Language::French);
        if (!std::holds_alternative<quillora::ReadDesign>(reading)) state.SkipWithError("the snippet is refused");
        benchmark::DoNotOptimize(&reading);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * messageBytes));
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
};

// The console table, with only the median and the coefficient of variation
// of repeated runs, then the summaries: from the medians when run with
// repetitions, from the single runs otherwise.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    SummaryReporter(const std::vector<Workload>& workloads, const std::vector<CodeForm>& forms)
        : ConsoleReporter(OO_Tabular), workloads_(workloads), forms_(forms) {}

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
        printFloorSummary(out);
        printFormSummary(out);
        out.flush();
    }

private:
    const double* measured(const std::string& name) const {
        const auto found = nanosecondsPerRun_.find(name);
        return found == nanosecondsPerRun_.end() ? nullptr : &found->second;
    }

    void printFloorSummary(std::ostream& out) const {
        out << "\nSnippet and text against a plain copy of the message (CPU time, "
            << (medians_ ? "medians" : "single runs") << "):\n";
        for (const Workload& workload : workloads_) {
            const double* snippet = measured(snippetName(CodeForm{}, workload.size));
            const double* copy = measured(copyName(workload.size));
            if (!snippet || !copy) continue;
            char line[160];
            std::snprintf(line, sizeof line, "%s: %.3f ns/byte, %.1fx the floor (goal: at most 4x at 1 MB and above)\n",
                          workload.size.label, *snippet / static_cast<double>(workload.choices.message.size()),
                          *snippet / *copy);
            out << line;
        }
    }

    // One row per form: its time per byte and its ratio to the classic form
    // at each size, then how its cost per byte grows from 10 KB to 10 MB.
    void printFormSummary(std::ostream& out) const {
        out << "\nEach form against the classic snippet, same message (CPU time, "
            << (medians_ ? "medians" : "single runs") << "): ns/byte (ratio to the classic form)\n";
        char cell[64];
        std::snprintf(cell, sizeof cell, "%-40s", "form");
        out << cell;
        for (const Workload& workload : workloads_) {
            std::snprintf(cell, sizeof cell, "%18s", workload.size.label);
            out << cell;
        }
        out << "   per byte, 10 MB / 10 KB and / 1 MB\n";
        double worstRatio = 0, worstGrowth = 0;
        for (const CodeForm& form : forms_) {
            std::snprintf(cell, sizeof cell, "%-40s", formLabel(form).c_str());
            out << cell;
            std::vector<double> perByte;
            for (std::size_t s = 0; s < workloads_.size(); ++s) {
                const Workload& workload = workloads_[s];
                const double* time = measured(snippetName(form, workload.size));
                const double* classic = measured(snippetName(CodeForm{}, workload.size));
                if (!time || !classic) {
                    out << "                 -";
                    continue;
                }
                perByte.push_back(*time / static_cast<double>(workload.choices.message.size()));
                if (s >= firstFlatSize) worstRatio = std::max(worstRatio, *time / *classic);
                std::snprintf(cell, sizeof cell, "%10.3f (%.2fx)", perByte.back(), *time / *classic);
                out << cell;
            }
            if (perByte.size() == workloads_.size()) {
                const double growth = perByte.back() / perByte[firstFlatSize];
                worstGrowth = std::max(worstGrowth, growth);
                std::snprintf(cell, sizeof cell, "%13.2fx %8.2fx", growth, perByte.back() / perByte[perByte.size() - 2]);
                out << cell;
            }
            out << "\n";
        }
        std::snprintf(cell, sizeof cell, "%.2fx", worstRatio);
        out << "Highest ratio to the classic form from 10 KB: " << cell << " (goal: at most 1.5x)\n";
        std::snprintf(cell, sizeof cell, "%.2fx", worstGrowth);
        out << "Largest growth of the cost per byte from 10 KB to 10 MB: " << cell << " (goal: flat)\n";
    }

    const std::vector<Workload>& workloads_;
    const std::vector<CodeForm>& forms_;
    std::map<std::string, double> nanosecondsPerRun_;
    bool medians_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    // The forms are compared with one another: their runs are interleaved at
    // random, so that none gains from running first on a quiet machine or
    // after another left the heap warm. A later option on the command line
    // still decides.
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleaving.data());
    argc = static_cast<int>(arguments.size());
    argv = arguments.data();

    std::vector<Workload> workloads;
    for (const MessageSize& size : messageSizes) workloads.push_back({size, choicesWithMessage(size.bytes)});
    const std::vector<CodeForm> forms = everyForm();
    for (const Workload& workload : workloads) {
        for (const CodeForm& form : forms) {
            benchmark::RegisterBenchmark(snippetName(form, workload.size).c_str(), [&workload, form](benchmark::State& state) {
                snippetAndText(state, workload.choices, form);
            });
        }
        benchmark::RegisterBenchmark(copyName(workload.size).c_str(),
                                     [&](benchmark::State& state) { plainCopy(state, workload.choices); });
        for (const auto& call : quillora::callForms) {
            if (quillora::callsClassLibrary(call.value)) continue;  // the reader reads the Windows call
            std::string text = quillora::joinLines(quillora::buildSnippet(workload.choices, {call.value}));
            benchmark::RegisterBenchmark(readName(call.value, workload.size).c_str(),
                                         [&workload, text = std::move(text)](benchmark::State& state) {
                                             readBack(state, text, workload.choices.message.size());
                                         });
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter(workloads, forms);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
