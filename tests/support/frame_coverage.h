// Which shared floats a check leaves moved with the task: the records as
// bytes after a run in place and after the same run with the task moved by
// (dx, dy), compared float by float. A float that moved by dx or dy is a
// coordinate; one that the frame does not list was left in the frame's
// coordinates (or computed from the site values) by the check, and is named
// by its field (the registry's field tables, model/records/frame_registry.h).
// Used by the coverage tests of the frame's lists.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "model/records/frame_registry.h"

namespace framecoverage {

struct Record {
  const char* name;
  void* at;
  size_t bytes;
  const FieldLayout* layout = nullptr;  // names the fields when given
};

// The records of a phase of the frame's registry.
inline std::vector<Record> recordsOf(const FramePhase& phase) {
  std::vector<Record> out;
  for (int r = 0; r < phase.recordCount; ++r) {
    const FrameRecord& f = phase.records[r];
    out.push_back({f.name, f.at, f.layout->bytes, f.layout});
  }
  return out;
}

// The value at byte `b` of record r by its field's name (the record and the
// byte where r has no field table).
inline std::string nameOf(const Record& r, size_t b) {
  const void* at = static_cast<const char*>(r.at) + b;
  if (r.layout) return fieldNameAt(FrameRecord{r.name, r.at, r.layout}, at);
  return std::string(r.name) + " + " + std::to_string(b);
}

using Snapshot = std::vector<std::vector<unsigned char>>;

// The bytes of every record, in the order of `records`.
inline Snapshot snapshot(const std::vector<Record>& records) {
  Snapshot out;
  for (const Record& r : records) {
    const auto* p = static_cast<const unsigned char*>(r.at);
    out.emplace_back(p, p + r.bytes);
  }
  return out;
}

// The floats that moved by dx or dy (within 0.01 m) between `here` and
// `there`: how many (moving), how many of them `listed` (a predicate on the
// float's address) does not take (unlisted), and the first ten of those as
// text, one a line.
struct Moved {
  int moving = 0;
  int unlisted = 0;
  std::string firstUnlisted;
};

template <class Listed>
Moved movedFloats(const std::vector<Record>& records, const Snapshot& here, const Snapshot& there, float dx,
                  float dy, Listed listed) {
  Moved out;
  std::ostringstream text;
  for (size_t r = 0; r < records.size(); ++r) {
    for (size_t b = 0; b + sizeof(float) <= records[r].bytes; b += sizeof(float)) {
      float a = 0.0f, m = 0.0f;
      std::memcpy(&a, here[r].data() + b, sizeof a);
      std::memcpy(&m, there[r].data() + b, sizeof m);
      if (!std::isfinite(a) || !std::isfinite(m)) continue;
      const double d = static_cast<double>(m) - a;
      if (std::fabs(d - dx) > 0.01 && std::fabs(d - dy) > 0.01) continue;
      ++out.moving;
      if (listed(static_cast<const char*>(records[r].at) + b)) continue;
      if (++out.unlisted <= 10) text << "\n  " << nameOf(records[r], b) << ": " << a << " -> " << m;
    }
  }
  out.firstUnlisted = text.str();
  return out;
}

}  // namespace framecoverage
