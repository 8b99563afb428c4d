// Kit-internal: the real box display over QMessageBox (German buttons),
// installed by initializeMenu; tests and batch runs never reach it.
#pragma once

namespace gui {

void installQtBoxDisplay();

}  // namespace gui
