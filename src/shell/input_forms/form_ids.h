// The widget-id records under the short names that the input forms' tables
// of widgets use: C for CallbackWidgetIds, Wd for WidgetIds. One definition
// for every form file, which compile together in the library's unity
// batches; only the forms' own .cpp files include this header.
#pragma once

#include "model/records/widget_ids.h"

inline CallbackWidgetIdsRecord& C = CallbackWidgetIds;
inline WidgetIdsRecord& Wd = WidgetIds;
