/*
 * Formats check values as ten-character fields: a seven-column value, or asterisks when it is not
 * finite, or the not-converged text, each padded with blanks.
 */
#include "views/result_fields.h"

#include <cmath>

#include "kit/base/fortran_format.h"

std::string resultField(float value, int decimals) {
  std::string field = std::isfinite(value) ? ftn::writeF(value, kResultValueWidth, decimals)
                                           : std::string(kResultValueWidth, '*');
  field.resize(kResultFieldWidth, ' ');
  return field;
}

std::string notConvergedField() {
  std::string field = kNotConvergedText;
  field.resize(kResultFieldWidth, ' ');
  return field;
}
