#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <iostream>

#include "bench/BenchCommands.h"
#include "platform/RandomSource.h"
#include "replacement/ReplacementRun.h"

namespace bench {

namespace {

// Shows nothing and never waits: what is timed is the run's own work.
class SilentDisplay final : public replacement::ReplacementDisplay {
  public:
    void ShowStatus(const std::string&) override {}
    void ShowRunLabels() override {}
    void ShowCount(const std::string&) override {}
    void ShowProgress(const std::string&) override {}
    void Pause(double) override {}
};

std::vector<std::string> Keys(const std::string& numbers) {
    std::vector<std::string> keys;
    for (const auto& number : SplitList(numbers)) keys.push_back("AC#" + number + ",");
    return keys;
}

}  // namespace

int ReplaceCommand(const BenchOptions& options) {
    replacement::ReplacementRequest request;
    request.replacedKeys = Keys(options.Value("aci"));
    request.replacementKeys = Keys(options.Value("aco"));
    request.directMode = !options.Has("random");
    request.completeMode = !options.Has("partial");
    request.region = options.ValueOr("region", "");
    request.planFilePath = options.Value("file");
    if (request.directMode) {
        const auto pairs = std::min(request.replacedKeys.size(), request.replacementKeys.size());
        request.replacedKeys.resize(pairs);
        request.replacementKeys.resize(pairs);
    }

    struct stat info {};
    if (::stat(request.planFilePath.c_str(), &info) != 0) {
        std::cerr << "cannot find " << request.planFilePath << "\n";
        return 1;
    }
    SilentDisplay display;
    const auto start = std::chrono::steady_clock::now();
    const auto replaced = replacement::RunReplacement(request, display, platform::ProgramRandom());
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::cout << "replaced: " << replaced << "\n"
              << "core: " << static_cast<double>(info.st_size) / 1e6 / elapsed.count() << " MB/s\n"
              << "seconds: " << elapsed.count() << "\n"
              << "peak memory: " << usage.ru_maxrss / 1024 << " MB\n";
    return 0;
}

}  // namespace bench
