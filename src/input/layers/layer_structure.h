// Inserting and deleting a soil layer: names, properties and bottom
// boundaries move with their layer through the pages (page i always shows
// layer i) and the layer tables; each operation is one undo group that ends
// with the structural entries (kinds 13 to 15 of UndoBuffer), which
// restoreLayerUndoEntry takes back.
#pragma once

// A new layer k (1 to n, the layer count) as a copy of layer k, the layers
// from k on shifted one place down. When all 20 layers are used the box
// "Fehler beim Schicht einfügen" says so; a k outside 1..n gets the box the
// "Listen" buttons show when no layer is chosen. Either way the task stays
// as it was.
void insertLayer(int k);

// Removes layer k (1 to n); the layers after it close the gap, and the page
// that falls free is blanked with its number as its title. A task without
// layers gets the box "Fehler beim Schicht löschen", a k beyond n the box of
// the "Listen" buttons; the task then stays as it was.
void deleteLayer(int k);

// Select callbacks of "Schicht einfügen" and "Schicht löschen" on the page
// "Listen": act on the selected layer (ProgramControl.currentSelection);
// a selection outside 1 to n gives the box "Es muss zuerst ein Element
// angeklickt werden, ...". The layer tables show the layers afterwards.
void onInsertClickedLayer();
void onDeleteClickedLayer();

// Applies one structural undo entry (the value truncated toward zero):
// 13 the layer count; 14 the point count of the boundary of the last layer;
// 15 the title of layer page `index` from what its name entry shows; 17 the
// point count of boundary `row`. For the undo command.
void restoreLayerUndoEntry(int index, int kind, int column, int row, float value);
