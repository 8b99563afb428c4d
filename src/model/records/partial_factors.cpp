/*
 * Defines the one global partial-factors record that the header declares.
 */
#include "model/records/partial_factors.h"

PartialFactorsRecord PartialFactors;
