// Tree views with entries (the report's contents, the recent-task lists).
// An entry reports its plain callback when the user clicks it.
#pragma once

#include <string>

namespace gui {

// Position argument of createTreeEntry: append at the end of the level.
constexpr int kTreeAppend = -2;

// A tree view box. Its entries are shown whole: the box scrolls sideways
// where an entry is wider than the box (and an entry's tool tip shows it).
int createTreeViewBox(int parent, int x, int y, int width, int height);

// An entry under `parent` (the tree view for a top-level entry, or another
// entry of it). position: kTreeAppend, or the place (from 1) to insert at.
int createTreeEntry(int parent, int position, const std::string& label);

// Opens or closes an entry's branch; selects an entry (scrolls it into view).
void setTreeEntryExpanded(int entry, bool expanded);
void selectTreeEntry(int entry);

// Number of top-level entries of a tree view, or of child entries of an entry.
int enqTreeEntryCount(int widget);

}  // namespace gui
