// Building blocks of the secondary windows (shell-internal): a hidden window
// with its full-size base panel, labels with their trailing blank, panel
// captions, and the registration of callback values.
#pragma once

#include <string>

// Text colours of the dialogs (0xRRGGBB): captions are dark blue (the
// palette entry the drawings define as 0, 0, 0.627451), web addresses blue,
// warnings red.
constexpr int kCaptionColour = 0x0000A0;
constexpr int kLinkColour = 0x0000FF;
constexpr int kWarningColour = 0xC00000;

// Builds a dialog window owned by the master window, hidden, placed at
// (x, y) on the screen, with title and icon; basePanel gets the panel that
// fills the whole window from its corner. Texts are UTF-8 source text.
int createDialogWindow(int x, int y, int width, int height, const char* title, const char* icon, int& basePanel);

// A label: the text is stored with one trailing blank.
int createDialogLabel(int parent, int x, int y, int width, int height, const char* text);

// The caption of a framed panel: dark blue and emphasised.
int createPanelCaption(int parent, int x, int y, int width, int height, const char* text);

// A push button with its accelerator (0 none) and tooltip, reporting its
// select value.
int createSelectButton(int parent, int x, int y, int width, int height, const char* text, int accelerator,
                       const char* help);

// Registers the plain value (the identifier) and/or the select value
// (identifier + 50000) of a widget.
void registerPlain(int widget);
void registerSelect(int widget);
