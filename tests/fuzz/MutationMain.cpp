// A small stand-in for libFuzzer's driver where clang is not used: runs the
// target on every seed, then on random mutations of them for a bounded time.
// No coverage feedback, but the same target source and the same flags:
//   fuzz_x -max_total_time=20 -runs=100000 -seed=1 corpus_dir_or_file...
// A crash or sanitizer report ends the process, so the test fails.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Turns command line options and seed files into a stream of inputs for the fuzz target it is
// linked with. main parses the options, loads the seeds and feeds them unchanged, then hands the
// mutator a copy of the next seed in turn, with the whole list to splice from. The random
// generator carries over from one mutation to the next, so equal options and files give the same
// sequence, though the time limit may cut it elsewhere.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

struct Options {
  double maxSeconds = 10;
  // Negative means no limit on runs, which leaves the time as the bound.
  long long maxRuns = -1;
  uint64_t seed = 1;
  size_t maxLength = 1 << 20;
  std::vector<std::string> paths;
};

// Needs the whole name and then '=': "-max_len=64" gives 64, while "-runs" and "-runsx=3" are
// refused and leave value untouched.
bool flag(const char* arg, const char* name, std::string& value) {
  const size_t n = std::strlen(name);
  if (std::strncmp(arg, name, n) != 0 || arg[n] != '=') return false;
  value = arg + n + 1;
  return true;
}

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string v;
    if (flag(argv[i], "-max_total_time", v)) o.maxSeconds = std::atof(v.c_str());
    else if (flag(argv[i], "-runs", v)) o.maxRuns = std::atoll(v.c_str());
    else if (flag(argv[i], "-seed", v)) o.seed = std::strtoull(v.c_str(), nullptr, 10);
    else if (flag(argv[i], "-max_len", v)) o.maxLength = std::strtoull(v.c_str(), nullptr, 10);
    else if (argv[i][0] == '-') std::fprintf(stderr, "ignoring flag %s\n", argv[i]);
    else o.paths.push_back(argv[i]);
  }
  return o;
}

// A file that can't be opened comes back as no bytes, like an empty one, and still counts as a
// seed.
Bytes readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

std::vector<Bytes> loadSeeds(const std::vector<std::string>& paths) {
  std::vector<Bytes> seeds;
  for (const auto& p : paths) {
    std::error_code ec;
    if (std::filesystem::is_directory(p, ec)) {
      std::vector<std::filesystem::path> files;
      for (const auto& e : std::filesystem::recursive_directory_iterator(p, ec))
        if (e.is_regular_file()) files.push_back(e.path());
      // Directory order is unspecified and seeds are later picked by index, so sorting keeps those
      // picks repeatable.
      std::sort(files.begin(), files.end());  // same order every run
      for (const auto& f : files) seeds.push_back(readFile(f));
    } else if (std::filesystem::is_regular_file(p, ec)) {
      seeds.push_back(readFile(p));
    } else {
      std::fprintf(stderr, "no such seed: %s\n", p.c_str());
    }
  }
  // main takes the run number modulo the seed count, so the list must hold at least one entry,
  // even an empty one.
  if (seeds.empty()) seeds.emplace_back();
  return seeds;
}

class Mutator {
 public:
  explicit Mutator(uint64_t seed) : rng_(seed) {}

  // Works on its own copy, so the seed stays as loaded. A step adds at most 64 bytes, so eight of
  // them grow the copy by no more than 512 before the cut.
  Bytes mutate(Bytes data, const std::vector<Bytes>& seeds, size_t maxLength) {
    const int steps = 1 + static_cast<int>(below(8));
    for (int i = 0; i < steps; ++i) step(data, seeds);
    if (data.size() > maxLength) data.resize(maxLength);
    return data;
  }

 private:
  uint64_t below(uint64_t n) { return n == 0 ? 0 : rng_() % n; }

  void step(Bytes& d, const std::vector<Bytes>& seeds) {
    static const int64_t interesting[] = {0, 1, -1, 0x7f, 0x80, 0xff, 0x7fff, 0x8000, 0xffff,
                                          0x7fffffff, INT32_MIN, -2, 16, 64, 1 << 20};
    switch (below(7)) {
      case 0:  // flip a bit
        if (!d.empty()) d[below(d.size())] ^= static_cast<uint8_t>(1u << below(8));
        break;
      case 1:  // random byte
        if (!d.empty()) d[below(d.size())] = static_cast<uint8_t>(rng_());
        break;
      case 2: {  // insert bytes
        const size_t at = below(d.size() + 1), n = 1 + below(8);
        for (size_t i = 0; i < n; ++i) d.insert(d.begin() + at, static_cast<uint8_t>(rng_()));
        break;
      }
      case 3:  // erase a range
        if (!d.empty()) {
          // Capping n at the bytes left keeps the range inside: at 9 of 10 leaves one, so n is 1.
          const size_t at = below(d.size()), n = 1 + below(std::min<size_t>(16, d.size() - at));
          d.erase(d.begin() + at, d.begin() + at + n);
        }
        break;
      case 4:  // overwrite with an interesting little-endian integer
        if (d.size() >= 4) {
          const int64_t v = interesting[below(std::size(interesting))];
          const size_t width = size_t{1} << below(3);  // 1, 2 or 4 bytes
          const size_t at = below(d.size() - width + 1);
          // Lowest byte first, cut to the width: -2 over two bytes is written FE FF.
          for (size_t i = 0; i < width; ++i) d[at + i] = static_cast<uint8_t>(v >> (8 * i));
        }
        break;
      case 5: {  // splice in a piece of another seed
        const Bytes& other = seeds[below(seeds.size())];
        if (!other.empty()) {
          const size_t from = below(other.size()), n = 1 + below(std::min<size_t>(64, other.size() - from));
          const size_t at = below(d.size() + 1);
          d.insert(d.begin() + at, other.begin() + from, other.begin() + from + n);
        }
        break;
      }
      default:  // copy a range within the input
        if (d.size() >= 2) {
          const size_t from = below(d.size()), to = below(d.size());
          const size_t n = 1 + below(std::min(d.size() - from, d.size() - to));
          // The two ranges may overlap, which memcpy doesn't allow.
          std::memmove(d.data() + to, d.data() + from, n);
        }
        break;
    }
  }

  std::mt19937_64 rng_;
};

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  const std::vector<Bytes> seeds = loadSeeds(options.paths);
  for (const Bytes& s : seeds) LLVMFuzzerTestOneInput(s.data(), s.size());

  Mutator mutator(options.seed);
  // The clock starts after the plain seeds have run, so the limit covers the mutations alone. It
  // is read between inputs and can't interrupt a slow one.
  const auto start = std::chrono::steady_clock::now();
  long long runs = 0;
  auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  while ((options.maxRuns < 0 || runs < options.maxRuns) && elapsed() < options.maxSeconds) {
    const Bytes input = mutator.mutate(seeds[runs % seeds.size()], seeds, options.maxLength);
    LLVMFuzzerTestOneInput(input.data(), input.size());
    ++runs;
  }
  std::printf("%zu seeds, %lld mutated inputs in %.1f s, no crash\n", seeds.size(), runs, elapsed());
  return 0;
}
