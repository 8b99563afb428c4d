// The one instance of each widget-identifier record (all 0 until the windows
// are built).
#include "model/records/widget_ids.h"

CallbackWidgetIdsRecord CallbackWidgetIds;
WidgetIdsRecord WidgetIds;
PageWidgetIdsRecord PageWidgetIds;
