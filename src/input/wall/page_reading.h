// Small pieces the page readers of the wall and load pages share.
#pragma once

// Undo group of a page reader: opens one unless one is open already, so a
// reader that another reader calls joins its caller's group and one undo
// takes the whole callback back. closeReaderGroup closes only what
// openReaderGroup opened.
bool openReaderGroup();
void closeReaderGroup(bool opened);

// The wall view drawn again with the given selection (element row) and
// second selection (inclination section), and the graphics flushed.
void redrawWallView(int selection, int subSelection);
