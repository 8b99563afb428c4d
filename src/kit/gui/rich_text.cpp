// Rich-text entries (kit/gui/rich_text.h).
#include "kit/gui/rich_text.h"

namespace gui {

bool getTextFromFile(int, const std::string&) { return false; }

int findText(int, const std::string&, int, bool) { return kTextNotFound; }

void setSelectedTextRange(int, int, int) {}

void enqSelectedTextRange(int, int& start, int& end) { start = end = 0; }

}  // namespace gui
