// lmv_mutate_task: writes one mutated copy of a sample task for the mutation
// run (scripts/mutation-run). The task file is a sequence of records framed
// by their 4-byte length before and after; most mutations keep the framing
// and change what a reader takes for a number (a special float, a scaled
// value, a count at or beyond its capacity), the rest damage the file itself
// (flipped bytes, a record dropped or doubled, a broken length, a cut).
// The same seed gives the same task.
//
//   lmv_mutate_task <seed> <output> <sample task>...
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using Records = std::vector<std::string>;

bool split(const std::string& bytes, Records& out) {
  size_t i = 0;
  while (i + 8 <= bytes.size()) {
    int32_t n = 0;
    std::memcpy(&n, bytes.data() + i, 4);
    if (n < 0 || i + 8 + static_cast<size_t>(n) > bytes.size()) return false;
    out.push_back(bytes.substr(i + 4, static_cast<size_t>(n)));
    i += 8 + static_cast<size_t>(n);
  }
  return i == bytes.size();
}

std::string word(int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
std::string word(float v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

std::string join(const Records& recs) {
  std::string out;
  for (const auto& r : recs) out += word(static_cast<int32_t>(r.size())) + r + word(static_cast<int32_t>(r.size()));
  return out;
}

const float kSpecialFloats[] = {
    std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
    -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::max(),
    -std::numeric_limits<float>::max(),      std::numeric_limits<float>::denorm_min(),
    std::numeric_limits<float>::min(),       0.0f,
    -0.0f,                                   1.0e30f,
    -1.0e30f,                                20000.0f,
    9999.9f,                                 -20000.0f,
};
const int32_t kSpecialInts[] = {-1, 0, 1, 2, 3, 5, 6, 20, 21, 30, 31, 99, 100, 101, 400, 401, 0x7fffffff};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: lmv_mutate_task <seed> <output> <sample task>...\n");
    return 2;
  }
  std::mt19937 rng(static_cast<uint32_t>(std::stoul(argv[1])));
  auto pick = [&rng](size_t n) { return static_cast<size_t>(rng() % n); };
  const std::string samplePath = argv[3 + pick(static_cast<size_t>(argc - 3))];
  std::ifstream in(samplePath, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Records recs;
  if (!split(bytes, recs) || recs.empty()) {
    std::fprintf(stderr, "lmv_mutate_task: %s is no framed task file\n", samplePath.c_str());
    return 2;
  }

  bool damaged = false;  // the framing itself changed: joined bytes are final
  std::string raw;
  const int mutations = 1 + static_cast<int>(pick(3));
  for (int m = 0; m < mutations && !damaged; ++m) {
    const size_t r = pick(recs.size());
    std::string& rec = recs[r];
    const size_t words = rec.size() / 4;
    const int kind = static_cast<int>(pick(100));
    if (kind < 40 && words > 0) {  // a special float in a word of the record
      const float v = kSpecialFloats[pick(std::size(kSpecialFloats))];
      rec.replace(4 * pick(words), 4, word(v));
    } else if (kind < 55 && words > 0) {  // a value scaled far out or turned round
      const size_t at = 4 * pick(words);
      float v = 0.0f;
      std::memcpy(&v, rec.data() + at, 4);
      const float factors[] = {-1.0f, 1.0e3f, 1.0e6f, 1.0e-6f, 1.0e20f, -1.0e20f};
      rec.replace(at, 4, word(v * factors[pick(std::size(factors))]));
    } else if (kind < 70 && words > 0) {  // a count or switch at or beyond its range
      rec.replace(4 * pick(words), 4, word(kSpecialInts[pick(std::size(kSpecialInts))]));
    } else if (kind < 80 && !rec.empty()) {  // flipped bytes
      for (int k = 0; k < 1 + static_cast<int>(pick(4)); ++k) rec[pick(rec.size())] ^= static_cast<char>(1 + pick(255));
    } else if (kind < 86) {  // a record dropped
      recs.erase(recs.begin() + static_cast<long>(r));
      if (recs.empty()) recs.push_back(std::string());
    } else if (kind < 92) {  // a record doubled
      recs.insert(recs.begin() + static_cast<long>(r), rec);
    } else if (kind < 96) {  // a broken length word
      raw = join(recs);
      const size_t at = 4 * pick(raw.size() / 4);
      raw.replace(at, 4, word(kSpecialInts[pick(std::size(kSpecialInts))]));
      damaged = true;
    } else {  // cut anywhere
      raw = join(recs);
      raw.resize(pick(raw.size()));
      damaged = true;
    }
  }
  if (!damaged) raw = join(recs);
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(raw.data(), static_cast<std::streamsize>(raw.size()));
  return out ? 0 : 1;
}
