// What libFuzzer needs besides the target. The last argument is the corpus folder, or a find to run again.

#include "fuzz/fuzz_target.h"
#include "fuzz/mutation.h"

#include <fmt/core.h>

#include <fstream>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    const std::filesystem::path corpus = (*argv)[*argc - 1];
    if (std::filesystem::is_directory(corpus)) {
        for (int number = 0; const std::string& seed : fuzz::Seeds())
            std::ofstream(corpus / fmt::format("seed-{}", ++number), std::ios::binary) << seed;
    }
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    std::minstd_rand random(seed);
    std::string text(fuzz::AsText(data, size));
    if (random() % 2 == 0 && fuzz::MutateJson(text, random))
        return text.copy(reinterpret_cast<char*>(data), maxSize);
    return LLVMFuzzerMutate(data, size, maxSize);
}
