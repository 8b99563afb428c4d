#include "model/settings/registry_settings.h"

namespace {
// Windows-1252 bytes of German characters as they arrive after a round trip
// through code page 850, and the bytes they stand for.
struct Repair {
  unsigned char found, becomes;
};
constexpr Repair kRepairs[] = {
    {245, 228},  // õ -> ä
    {247, 246},  // ÷ -> ö
    {179, 252},  // ³ -> ü
    {205, 214},  // Í -> Ö
    {63, 220},   // ? -> Ü
    {175, 223},  // ¯ -> ß
    {166, 176},  // ¦ -> °
    {190, 243},  // ¾ -> ó
    {223, 225},  // ß -> á
    {221, 237},  // Ý -> í
};
}  // namespace

void repairOemMangledText(char* text, int length) {
  if (text == nullptr) return;
  for (int i = 0; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    for (const Repair& r : kRepairs)
      if (byte == r.found) {
        text[i] = static_cast<char>(r.becomes);
        break;  // each byte is looked up once
      }
  }
}
