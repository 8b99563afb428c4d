// Generates the bearing-capacity factor files of the two table methods:
//   oenorm.bwt  factor table of method 1 ("Global, ON B 4432")
//   trbwt.seq   index of the factor records of method 3 ("Global, Pregl")
//   trbwt.rnd   the factor records of method 3
// Usage: bearing_factors <output folder>
// The files in data/90/ are this program's output; run it again after a
// change of the formulas below and commit the result.
//
// Formulas (strip foundation; angles phi, delta, alpha, beta; EN 1997-1
// Annex D and DIN 4017 for the inclination factors):
//   Prandtl/Reissner   Nd0 = tan^2(45 + phi/2) e^(pi tan phi)
//                      Nc0 = (Nd0 - 1) / tan phi      (pi + 2 at phi = 0)
//                      Nb0 = (Nd0 - 1) tan phi         (= N_gamma / 2 of Annex D)
//   load inclination   id = (1 - tan delta)^2, ib = (1 - tan delta)^3,
//                      ic = (id Nd0 - 1) / (Nd0 - 1)   (delta > 0, m = 2)
//   ground inclination gd = (1 - tan beta)^1.9, gb = (1 - 0.5 tan beta)^6,
//                      gc = (Nd0 e^(-0.0349 beta[deg] tan phi) - 1) / (Nd0 - 1),
//                      at phi = 0: gc = 1 - 0.4 tan beta
//   base inclination   ad = ab = ac = e^(-0.045 alpha[deg] tan phi),
//                      at phi = 0: ac = 1 - 0.0068 alpha[deg]
//   tabulated factor   N = N0 * i * g * a for each of d, c, b.
// Method 1's table holds phi = 0, 2.5, ..., 45 degrees with the load
// inclinations delta = 0, 5, ... up to phi and at most 40 (no ground or base
// inclination).
// Method 3's records hold, for every base-inclination class alpha = 0, 5, ...,
// 35 and ground-inclination class beta = 0, 5, ..., 35, one group per friction
// angle phi = beta, beta + 2.5, ..., 40 with one record per load inclination
// delta = 0, 5, ... up to phi (at most 40); a group of fewer than 9 records
// ends with a record of zeros.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;

double rad(double degrees) { return degrees / 180.0 * kPi; }

struct Factors {
  double nc, nd, nb;
};

Factors factors(double phiDeg, double deltaDeg, double alphaDeg, double betaDeg) {
  const double phi = rad(phiDeg);
  const double tp = std::tan(phi);
  const double t = std::tan(kPi / 4.0 + phi / 2.0);
  const double nd0 = phiDeg > 0.0 ? t * t * std::exp(kPi * tp) : 1.0;
  const double nc0 = phiDeg > 0.0 ? (nd0 - 1.0) / tp : kPi + 2.0;
  const double nb0 = phiDeg > 0.0 ? (nd0 - 1.0) * tp : 0.0;

  double id = 1.0, ib = 1.0, ic = 1.0;
  if (deltaDeg > 0.0) {
    const double td = 1.0 - std::tan(rad(deltaDeg));
    id = td * td;
    ib = td * td * td;
    ic = phiDeg > 0.0 ? (id * nd0 - 1.0) / (nd0 - 1.0) : 1.0;
  }
  double gd = 1.0, gb = 1.0, gc = 1.0;
  if (betaDeg > 0.0) {
    const double tb = std::tan(rad(betaDeg));
    gd = std::pow(1.0 - tb, 1.9);
    gb = std::pow(1.0 - 0.5 * tb, 6.0);
    gc = phiDeg > 0.0 ? (nd0 * std::exp(-0.0349 * betaDeg * tp) - 1.0) / (nd0 - 1.0) : 1.0 - 0.4 * tb;
  }
  double ad = 1.0, ab = 1.0, ac = 1.0;
  if (alphaDeg > 0.0) {
    ad = ab = ac = std::exp(-0.045 * alphaDeg * tp);
    if (phiDeg == 0.0) ac = 1.0 - 0.0068 * alphaDeg;
  }
  return {nc0 * ic * gc * ac, nd0 * id * gd * ad, nb0 * ib * gb * ab};
}

// A real in 7 columns with as many decimals as fit behind at least one blank.
std::string field7(double v) {
  char buf[32];
  for (int d = 4; d >= 1; --d) {
    std::snprintf(buf, sizeof buf, "%7.*f", d, v);
    if (std::strlen(buf) == 7 && buf[0] == ' ') return buf;
  }
  std::snprintf(buf, sizeof buf, "%7.1f", v);
  return buf;
}

bool writeFile(const std::string& path, const std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

std::string factorTable() {
  std::string lines;
  int count = 0;
  for (int p = 0; p <= 18; ++p) {
    const double phi = 2.5 * p;
    for (double delta = 0.0; delta <= phi && delta <= 40.0; delta += 5.0) {
      const Factors f = factors(phi, delta, 0.0, 0.0);
      char angles[32];
      std::snprintf(angles, sizeof angles, "%7.1f%7.1f", phi, delta);
      lines += angles + field7(f.nc) + field7(f.nd) + field7(f.nb) + "\r\n";
      ++count;
    }
  }
  char head[16];
  std::snprintf(head, sizeof head, "%5d\r\n", count);
  return head + lines;
}

void appendRecord(std::string& out, float first, float second, float third) {
  unsigned char rec[48] = {};
  const float v[3] = {first, second, third};
  for (int i = 0; i < 3; ++i) {
    uint32_t u;
    std::memcpy(&u, &v[i], 4);
    for (int b = 0; b < 4; ++b) rec[4 * i + b] = static_cast<unsigned char>(u >> (8 * b));
  }
  out.append(reinterpret_cast<const char*>(rec), sizeof rec);
}

void preglFiles(std::string& index, std::string& records) {
  int next = 1;
  for (int a = 0; a < 8; ++a)
    for (int b = 0; b < 8; ++b) {
      char line[32];
      std::snprintf(line, sizeof line, "%10d\r\n", next);
      index += line;
      const double alpha = 5.0 * a;
      const double beta = 5.0 * b;
      const int groups = static_cast<int>((40.5 - beta + 2.5) / 2.5);
      for (int g = 0; g < groups; ++g) {
        const double phi = beta + 2.5 * g;
        int written = 0;
        for (double delta = 0.0; delta <= phi && delta <= 40.0; delta += 5.0) {
          const Factors f = factors(phi, delta, alpha, beta);
          appendRecord(records, static_cast<float>(2.0 * f.nb), static_cast<float>(f.nd), static_cast<float>(f.nc));
          ++written;
          ++next;
        }
        if (written < 9) {
          appendRecord(records, 0.0f, 0.0f, 0.0f);
          ++next;
        }
      }
    }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bearing_factors <output folder>\n");
    return 2;
  }
  const std::string dir = std::string(argv[1]) + "/";
  std::string index, records;
  preglFiles(index, records);
  if (!writeFile(dir + "oenorm.bwt", factorTable()) || !writeFile(dir + "trbwt.seq", index) ||
      !writeFile(dir + "trbwt.rnd", records)) {
    std::fprintf(stderr, "bearing_factors: cannot write into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
