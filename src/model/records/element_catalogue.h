// The element types of the catalogue file in memory.
#pragma once

#include "kit/base/fixed_text.h"
#include "kit/base/offset_array.h"

constexpr int kCatalogueCapacity = 100;
constexpr int kCatalogueNameUsed = 35;  // characters of a name that the catalogue file holds

struct ElementCatalogueRecord {
  Arr<float, 1, kCatalogueCapacity> elementCount;       // "Anzahl", elements per metre
  Arr<float, 1, kCatalogueCapacity> elementWidth;       // B, cm
  Arr<float, 1, kCatalogueCapacity> elementHeight;      // H, cm
  Arr<float, 1, kCatalogueCapacity> elementWeight;      // G, kg
  Arr<float, 1, kCatalogueCapacity> elementVoidVolume;  // V, litres
};

struct ElementCatalogueNamesRecord {
  Arr<FixedText<80>, 1, kCatalogueCapacity> names;  // first kCatalogueNameUsed characters used
};

extern ElementCatalogueRecord ElementCatalogue;
extern ElementCatalogueNamesRecord ElementCatalogueNames;
