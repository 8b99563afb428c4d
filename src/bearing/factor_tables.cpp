#include "bearing/factor_tables.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bearing/bearing_messages.h"
#include "bearing/records/bearing_records.h"
#include "kit/base/data_file.h"
#include "kit/base/fortran_format.h"
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "model/settings/program_root.h"

BearingFactorTableRecord BearingFactorTable;

namespace {

constexpr int kPreglRecordBytes = 48;

void failFactorFile() {
  raiseBearingError(kMsgFactorFileMissing);
}

// The next line of a text file without its line end ("\r\n" or "\n").
bool nextLine(std::ifstream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

// Lower and upper class (degrees, steps of 5) of an angle in radians; the
// count is 1 with both classes 0 when the angle is exactly 0.
void inclinationClasses(float angle, Arr<float, 1, 2>& cls, int& count) {
  count = 2;
  if (angle == 0.0f) {
    cls[1] = 0.0f;
    cls[2] = 0.0f;
    count = 1;
    return;
  }
  const float degrees = angle / GeometryConstants.pi * 180.0f;
  const int g = static_cast<int>(degrees);
  const int a0 = 5 * (g / 5);
  cls[1] = static_cast<float>(a0);
  cls[2] = static_cast<float>(a0 + 5);
}

// The factor records, read one at a time as from a direct-access file: a
// calculation needs a few dozen of the file's records, not all of them.
struct PreglRecords {
  std::ifstream in;
  int recordCount = 0;
  int nextRecord = 0;  // the record the stream stands at; 0 none yet

  bool open(const std::string& path) {
    if (!datafile::openStream(in, path)) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff length = in.tellg();
    if (length < 0 || !in) return false;
    recordCount = static_cast<int>(length / kPreglRecordBytes);
    return true;
  }
  int count() const { return recordCount; }
  // The first three floats of record n (1-based); false when it cannot be read.
  bool get(int n, float& first, float& second, float& third) {
    unsigned char bytes[kPreglRecordBytes];
    // the records of a group follow each other: read on without a seek
    if (n != nextRecord) in.seekg(static_cast<std::streamoff>(n - 1) * kPreglRecordBytes, std::ios::beg);
    if (!in.read(reinterpret_cast<char*>(bytes), sizeof bytes)) return false;
    nextRecord = n + 1;
    float v[3];
    for (int i = 0; i < 3; ++i) {
      const unsigned char* p = bytes + 4 * i;
      const uint32_t u = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
      std::memcpy(&v[i], &u, 4);
    }
    first = v[0];
    second = v[1];
    third = v[2];
    return true;
  }
};

// A record of the ON B 4432 table: angles from 0 to 90 degrees, Nc and Nd
// positive, Nb not negative (a table of zeros gives a bearing value of 0).
bool plausibleTableRecord(float phi, float delta, float nc, float nd, float nb) {
  const bool angles = phi >= 0.0f && phi < 90.0f && delta >= 0.0f && delta < 90.0f;
  return angles && nc > 0.0f && nd > 0.0f && nb >= 0.0f && std::isfinite(nc) && std::isfinite(nd) &&
         std::isfinite(nb);
}

// A record of the Pregl file: finite values, none negative; a group may not
// begin with the record of zeros that ends a group (a file of zeros).
bool plausiblePreglRecord(float first, float second, float third, bool groupStart) {
  for (float v : {first, second, third})
    if (!(v >= 0.0f) || !std::isfinite(v)) return false;
  return !(groupStart && first / 2.0f + second + third == 0.0f);
}

}  // namespace

float interpolateFactorValue(const float& x, const float& x1, const float& x2, const float& y1, const float& y2) {
  const float slope = (y2 - y1) / (x2 - x1);
  return slope * (x - x1) + y1;
}

bool readBearingFactorTable() {
  std::ifstream in;
  std::string line;
  if (!datafile::openStream(in, programRootFile("90\\oenorm.bwt")) || !nextLine(in, line)) {
    failFactorFile();
    return false;
  }
  int n = 0;
  if (ftn::read(line, "(I5)", {n}) != ftn::kOk || n < 1 || n > kFactorTableCapacity) {
    failFactorFile();
    return false;
  }
  BearingFactorTableRecord& T = BearingFactorTable;
  for (int k = 0; k < n; ++k) {
    float phi = 0, delta = 0, nc = 0, nd = 0, nb = 0;
    if (!nextLine(in, line) || ftn::read(line, "(5F7.1)", {phi, delta, nc, nd, nb}) != ftn::kOk ||
        !plausibleTableRecord(phi, delta, nc, nd, nb)) {
      T.count = 0;
      failFactorFile();
      return false;
    }
    T.phi[k] = phi / 180.0f * GeometryConstants.pi;
    T.delta[k] = delta / 180.0f * GeometryConstants.pi;
    T.nc[k] = nc;
    T.nd[k] = nd;
    T.nb[k] = nb;
  }
  T.count = n;
  return true;
}

void readPreglFactorTables(int& baseCount, int& groundCount, int& loadCount) {
  BearingWorkRecord& W = BearingWork;
  W.tablesRead = 1;
  baseCount = 2;
  groundCount = 2;
  loadCount = 2;
  inclinationClasses(W.alpha, W.alphaClass, baseCount);
  inclinationClasses(W.beta, W.betaClass, groundCount);
  if (W.betaClass[2] == 35.0f) {
    W.betaClass[1] = 25.0f;
    W.betaClass[2] = 30.0f;
  }
  inclinationClasses(W.delta, W.deltaClass, loadCount);
  const float p0 =
      2.5f * static_cast<float>(static_cast<int>(W.phi / GeometryConstants.pi * 180.0f / 2.5f + 0.5f));
  W.phiClass[1] = p0;
  W.phiClass[2] = p0 + 2.5f;
  if (p0 == 40.0f) {
    W.phiClass[1] = 37.5f;
    W.phiClass[2] = 40.0f;
  }

  // The index, base-inclination class outer, ground-inclination class inner.
  int idx[9][9] = {};
  {
    std::ifstream in;
    if (!datafile::openStream(in, programRootFile("90\\trbwt.seq"))) return failFactorFile();
    std::string line;
    for (int m = 1; m <= 8; ++m)
      for (int n = 1; n <= 8; ++n) {
        int v = 0;
        if (!nextLine(in, line) || ftn::read(line, "(I10)", {v}) != ftn::kOk) return failFactorFile();
        idx[m][n] = v;
      }
  }
  PreglRecords records;
  if (!records.open(programRootFile("90\\trbwt.rnd"))) return failFactorFile();

  for (int i = 1; i <= baseCount; ++i)
    for (int j = 1; j <= groundCount; ++j)
      for (int k = 1; k <= loadCount; ++k)
        for (int l = 1; l <= 2; ++l) {
          const int A = static_cast<int>(W.alphaClass[i] + 0.5f);
          const int B = static_cast<int>(W.betaClass[j] + 0.5f);
          const int D = static_cast<int>(W.deltaClass[k] + 0.5f);
          int cellM = 0, cellN = 0;
          for (int m = 1; m <= 8 && cellM == 0; ++m)
            for (int n = 1; n <= 8; ++n)
              if (5 * (m - 1) == A && 5 * (n - 1) == B) {
                cellM = m;
                cellN = n;
                break;
              }
          if (cellM == 0) {
            raiseBearingError(kMsgPreglClassOutside);
            return;
          }
          int r = idx[cellM][cellN];
          int groups = static_cast<int>((40.5f - static_cast<float>(B) + 2.5f) / 2.5f);
          W.groupAngle = static_cast<float>(B);
          bool found = false;
          while (groups > 0 && !found) {
            int t = 0;
            for (;;) {
              if (r < 1 || r > records.count()) return failFactorFile();
              float first = 0, second = 0, third = 0;
              if (!records.get(r, first, second, third) || !plausiblePreglRecord(first, second, third, t == 0))
                return failFactorFile();
              ++r;
              if (first / 2.0f + second + third == 0.0f) break;
              if (t == D && std::fabs(W.phiClass[l] - W.groupAngle) < 0.1f) {
                W.cornerNb.at(i, j, k, l) = first / 2.0f;
                W.cornerNc.at(i, j, k, l) = third;
                W.cornerNd.at(i, j, k, l) = second;
                found = true;
                break;
              }
              t += 5;
              if (t > 40) break;
            }
            if (found) break;
            W.groupAngle += 2.5f;
            --groups;
          }
          if (!found) {
            W.cornerNb.at(i, j, k, l) = 0.0f;
            W.cornerNc.at(i, j, k, l) = 0.0f;
            W.cornerNd.at(i, j, k, l) = 0.0f;
          }
        }
}
