// Runs a fuzz entry without the fuzzing engine: every file of the corpus folders given on the
// command line, then a fixed-seed sweep of random and mutated inputs, so builds without
// libFuzzer still exercise the same checks.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);

namespace {

constexpr int kSweepInputs = 20000;

std::vector<uint8_t> readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void run(const std::vector<uint8_t>& input) { LLVMFuzzerTestOneInput(input.data(), input.size()); }

// Random bytes, biased toward the characters and lengths the parsers care about.
std::vector<uint8_t> randomInput(std::mt19937& random, const std::vector<uint8_t>& seed) {
  static const char kAlphabet[] = "0123456789 :}{\"-+\t\nabc";
  std::vector<uint8_t> input = seed;
  int edits = 1 + int(random() % 8);
  for (int i = 0; i < edits; ++i) {
    uint8_t byte =
        random() % 2 ? uint8_t(kAlphabet[random() % (sizeof kAlphabet - 1)]) : uint8_t(random());
    if (!input.empty() && random() % 3 == 0) {
      input[random() % input.size()] = byte;
    } else if (!input.empty() && random() % 4 == 0) {
      input.erase(input.begin() + random() % input.size());
    } else {
      input.insert(input.begin() + (input.empty() ? 0 : random() % (input.size() + 1)), byte);
    }
  }
  return input;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::vector<uint8_t>> corpus;
  for (int i = 1; i < argc; ++i) {
    for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
      if (entry.is_regular_file()) corpus.push_back(readFile(entry.path()));
    }
  }
  if (corpus.empty()) {
    std::fprintf(stderr, "no corpus files found\n");
    return 1;
  }
  for (const auto& input : corpus) run(input);
  std::mt19937 random(20240601);
  for (int i = 0; i < kSweepInputs; ++i) run(randomInput(random, corpus[i % corpus.size()]));
  std::printf("replayed %zu corpus files and %d generated inputs\n", corpus.size(), kSweepInputs);
  return 0;
}
