// Kit-internal: icons by the names the program gives ("bere", "mstd1001").
// A file <program root>/icons/<name in lower case>.png is used when present;
// the kit's stock names map onto the style's standard icons; any other name
// gets a drawn icon with the name's first letters.
#pragma once

#include <QIcon>
#include <string>

namespace gui::detail {

QIcon kitIcon(const std::string& name);

}  // namespace gui::detail
