// FuzzReplayMain: the entry that runs one fuzz target, named first, as a plain program over files: every
// file named, and every file in every folder named (a folder that does not exist has none). Exits 0 when
// inputs were found and every one was taken without a crash.
#include "FuzzReplayTargets.h"

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> PrivReadFile(const std::filesystem::path& iPath) {
    std::ifstream in(iPath, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

int main(int argc, char** argv) {
    const SFuzzReplayTarget* target = nullptr;
    if (argc > 1)
        for (std::size_t i = 0; i < kFuzzReplayTargetCount; ++i)
            if (std::strcmp(kFuzzReplayTargets[i].mName, argv[1]) == 0)
                target = &kFuzzReplayTargets[i];
    if (target == nullptr) {
        std::fprintf(stderr, "usage: %s <target> <file or folder>...\ntargets:", argv[0]);
        for (std::size_t i = 0; i < kFuzzReplayTargetCount; ++i)
            std::fprintf(stderr, " %s", kFuzzReplayTargets[i].mName);
        std::fprintf(stderr, "\n");
        return 2;
    }
    std::vector<std::filesystem::path> inputs;
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path named(argv[i]);
        std::error_code error;
        if (std::filesystem::is_directory(named, error)) {
            for (const auto& entry : std::filesystem::directory_iterator(named))
                if (entry.is_regular_file())
                    inputs.push_back(entry.path());
        } else if (std::filesystem::is_regular_file(named, error)) {
            inputs.push_back(named);
        }
    }
    std::sort(inputs.begin(), inputs.end());
    for (const std::filesystem::path& input : inputs) {
        const std::vector<std::uint8_t> bytes = PrivReadFile(input);
        std::printf("%s (%zu bytes)\n", input.c_str(), bytes.size());
        std::fflush(stdout);
        (void)target->mRun(bytes.data(), bytes.size());
    }
    std::printf("%zu inputs replayed\n", inputs.size());
    // A replay that found nothing to replay has checked nothing.
    return inputs.empty() ? 1 : 0;
}
