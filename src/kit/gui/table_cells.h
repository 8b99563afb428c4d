// Kit-internal: tables' share of the action state.
#pragma once

class QWidget;

namespace gui {
struct ActionState;
namespace detail {

// When `focus` lies in a table, puts the table's active cell into the state.
bool fillCellState(QWidget* focus, ActionState& state);

// The widget that children of widget `id` go into (window_widgets.h); here
// for the tables, which hand embedded widgets back to their parents.
QWidget* containerOfWidget(int id);

}  // namespace detail
}  // namespace gui
