/*
 * Names the field that holds an address in a registered record, and supplies the task's frame
 * phase. Both public names go through nameAt, which checks the address against the layout's size;
 * nameIn then finds the covering field and recurses into nested layouts.
 */
#include "model/records/frame_registry.h"

namespace {

// The name of byte `offset` of a record of `layout`, after `prefix`;
// `indices` false leaves the indices out.
std::string nameIn(const FieldLayout& layout, std::size_t offset, const std::string& prefix, bool indices) {
  for (std::size_t k = 0; k < layout.count; ++k) {
    const RecordField& f = layout.fields[k];
    if (offset < f.offset || offset >= f.offset + f.bytes) continue;
    std::string name = prefix + "." + f.name;
    const std::size_t within = offset - f.offset;
    const std::size_t element = f.elementBytes > 0 ? within / f.elementBytes : 0;
    if (f.firstIndex != kNoIndex) {
      // kFlatIndex counts the element from 0, otherwise firstIndex is added: byte 20 of a float
      // field at offset 8 with first index 1 gives element 3, named [4].
      const long index = f.firstIndex == kFlatIndex ? static_cast<long>(element) : f.firstIndex + static_cast<long>(element);
      name += indices ? "[" + std::to_string(index) + "]" : "[]";
    }
    // Nested records go on with the byte's offset inside its element.
    if (f.inner) return nameIn(*f.inner, within - element * f.elementBytes, name, indices);
    return name;
  }
  return prefix + " +" + std::to_string(offset);
}

std::string nameAt(const FrameRecord& r, const void* at, bool indices) {
  const auto* base = static_cast<const char*>(r.at);
  const auto* p = static_cast<const char*>(at);
  // An address outside the record gives an empty name.
  if (p < base || p >= base + r.layout->bytes) return {};
  return nameIn(*r.layout, static_cast<std::size_t>(p - base), r.name, indices);
}

int listTaskRuns(CoordinateRun* runs, int capacity) { return listTaskCoordinates(runs, capacity); }

const FramePhase kTaskPhase{"task", kTaskFrameRecords, static_cast<int>(std::size(kTaskFrameRecords)), &listTaskRuns,
                            nullptr};

}  // namespace

std::string fieldNameAt(const FrameRecord& r, const void* at) { return nameAt(r, at, true); }

std::string fieldOf(const FrameRecord& r, const void* at) { return nameAt(r, at, false); }

const FramePhase& taskFramePhase() { return kTaskPhase; }
