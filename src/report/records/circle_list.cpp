/*
 * Storage of the circle list and its repeat-merging table, shared through the header.
 */
#include "report/records/circle_list.h"

CircleListRecord CircleList;
CircleTableRecord CircleTable;
