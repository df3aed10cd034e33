// Runs a target without libFuzzer: over its seeds, and over mutations of them that are the same in every run.

#include "fuzz/fuzz_target.h"
#include "fuzz/mutation.h"

namespace {

constexpr int k_mutations = 500;

void Run(const std::string& input)
{
    // Of the exact size, so that a sanitizer sees a read past the end.
    const std::vector<std::uint8_t> bytes(input.begin(), input.end());
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

} // namespace

int main()
{
    const std::vector<std::string> seeds = fuzz::Seeds();
    fuzz::Require(!seeds.empty());
    for (const std::string& seed : seeds)
        Run(seed);

    std::minstd_rand random;
    for (int round = 0; round < k_mutations; ++round) {
        std::string input = seeds[random() % seeds.size()];
        if (random() % 4 == 0 || !fuzz::MutateJson(input, random))
            fuzz::MutateBytes(input, random);
        Run(input);
    }
}
