// Panels, tab boxes, labels, buttons, combo and list boxes, progress bars.
// Positions and sizes are pixels relative to the parent's client area; texts
// are Windows-1252. Events (see actions.h for the values):
//  - tab box: plain callback when the user picks another page (the action
//    state's page is the identifier of the page now shown);
//  - push button: plain, then select callback, when clicked;
//  - toggle and radio button: plain, then select callback, when clicked;
//  - combo and list box: plain callback when the user picks an entry, select
//    callback when the box gets the focus.
#pragma once

#include <string>

namespace gui {

// A panel: a titled frame (or a plain one when the title is empty). With a
// tab box as parent the panel is a page of that box (the title is the tab's
// text, the help text its tooltip; position and size are the box's).
int createPanel(int parent, int x, int y, int width, int height, const std::string& title,
                const std::string& helpText = {});

// A tab box; its pages are panels created with the box as parent.
int createTabBox(int parent, int x, int y, int width, int height);

// A display-only label. emphasised: bold (headings).
int createLabel(int parent, int x, int y, int width, int height, const std::string& text, bool emphasised = false);

// A push button; accelerator is a character code of the caption's letters to
// underline (0 none).
int createPushButton(int parent, int x, int y, int width, int height, const std::string& text, int accelerator,
                     const std::string& helpText);

// A clickable icon (a flat button showing the named icon, see icons.h); it
// reports plain, then select callback, like a push button.
int createIcon(int parent, int x, int y, int width, int height, const std::string& iconName,
               const std::string& helpText);

// A picture that only shows the named icon (no callback).
int createIconLabel(int parent, int x, int y, int width, int height, const std::string& iconName);

// A toggle (check box) with its initial state (1 on, 0 off).
int createToggleButton(int parent, int x, int y, int width, int height, const std::string& text, int state,
                       const std::string& helpText);

// A radio button; radio buttons with the same parent exclude each other.
int createRadioButton(int parent, int x, int y, int width, int height, const std::string& text, int state,
                      const std::string& helpText);

// Toggle and radio state: 1 on, 0 off (0 when no such widget).
void setToggleSwitch(int widget, int state);
int enqToggleSwitch(int widget);

// A combo box. height counts the opened list as well; shut, the box is one
// line high.
int createComboBox(int parent, int x, int y, int width, int height, const std::string& helpText);

// A combo box listing the font families installed on the machine (entries
// as in createComboBox; the entry of the application's font selected).
int createFontComboBox(int parent, int x, int y, int width, int height, const std::string& helpText);

// A list box.
int createListBox(int parent, int x, int y, int width, int height, const std::string& helpText);

// List entries of a combo or list box, by mode: 0 appends `text`; 1 inserts
// `text` before entry `index`; -1 deletes entry `index`; 2 selects entry
// `index` (0 selects none); -2 empties the list. Entries count from 1.
constexpr int kListAppend = 0;
constexpr int kListInsert = 1;
constexpr int kListDelete = -1;
constexpr int kListSelect = 2;
constexpr int kListClear = -2;
void setListEntry(int widget, int mode, int index, const std::string& text);

// The selected entry (from 1; 0 when none), the number of entries and the
// text of entry `index`.
int enqListSelection(int widget);
int enqListCount(int widget);
std::string enqListEntry(int widget, int index);

// A progress bar from `minimum` to `maximum`; taller than wide, it stands
// upright and fills upwards.
int createProgressBar(int parent, int x, int y, int width, int height, int minimum = 0, int maximum = 100);
void setProgressValue(int widget, int value);
int enqProgressValue(int widget);

// Fonts: emphasised (bold) on or off; a family and size in points for a
// widget and everything in it (empty family / size 0 keep them).
void setFontAttribs(int widget, bool emphasised);
void setWidgetFont(int widget, const std::string& family, int pointSize);
// The same for every widget there is: each shows the family and size after
// the call. Set on every window and on each widget that shows another font;
// the rest takes it from the window it is in. The forms are laid out for 8
// points: at a larger size every widget inside a window takes the place and
// size it was given times the size over 8 (what the program asks and sets
// stays in its own units), a dialog grows with its contents as far as the
// screen allows, and a window's contents scroll where they no longer fit
// (windows.h, enqLayoutSize); each window shown reports a resize.
void setFontOfEveryWidget(const std::string& family, int pointSize);

// The text colour of a label, button or entry as 0xRRGGBB.
void setTextColour(int widget, int rgb);

// Gives the keyboard focus to a widget.
void setActiveWidget(int widget);

// The help text (tooltip) of a widget.
void setHelpText(int widget, const std::string& helpText);

}  // namespace gui
