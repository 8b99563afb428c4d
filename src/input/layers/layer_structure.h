// Inserting and deleting a soil layer: names, properties and bottom
// boundaries move with their layer through the pages (page i always shows
// layer i) and the layer tables; each operation is one undo group that ends
// with the structural entries (kinds 13 to 15 of UndoBuffer), which
// restoreLayerUndoEntry takes back.
#pragma once

// Inserts a layer before layer k (1 to the layer count): layers k to n move
// one place down and the new layer k is a copy of the old one. With 20
// layers: error box "Fehler beim Schicht einfügen" / "Die maximale Anzahl der
// Schichten wird bereits verwendet."; with k outside 1 to n the box of the
// "Listen" buttons (no layer chosen). Nothing changes then.
void insertLayer(int k);

// Deletes layer k (1 to n): layers k + 1 to n move one place up, the last
// page is emptied and gets its number as title. Without a layer: error box
// "Fehler beim Schicht löschen" / "Keine Schicht vorhanden."; with k above n
// the box of the "Listen" buttons. Nothing changes then.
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
