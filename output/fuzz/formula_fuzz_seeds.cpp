// Writes the seed corpus of the formula fuzzer into the folder given: every formula of a full check
// report, and the markup examples worth keeping in view.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tests/support/report_formulas.h"

namespace balka {}  // namespace balka

int main(int argc, char** argv) {
    using namespace balka;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    auto formulas = frm::samples::FullReportFormulas();
    formulas.insert(formulas.end(),
                    {"&phi&$sub${y}=1-a*$squarebrace${$frac${&lambda&$sub${y}}{100}}$sup${2}=1-",
                     "l$sub${p}$me$7$sp${2}b;$sp${50}l$sub${p}=", " мм$sup${2}", "$sub${i}x", "$frac${a+b",
                     "$squarebrace$}ab{c", "a&beta", "$root${a}{3}$deg$$pm$"});
    int n = 0;
    for (const auto& formula : formulas) {
        std::ofstream(folder / ("seed" + std::to_string(++n) + ".txt"), std::ios::binary) << formula;
    }
    std::printf("%d seeds in %s\n", n, folder.string().c_str());
    return 0;
}
