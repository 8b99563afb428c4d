// The help pane's text: the texts of the help file that the input pages show
// for the widget in use.
#pragma once

// Creates the display-only rich-text entry of the help pane in its panel (at
// 10, 10, 630 x 190, empty, up to 255000 characters) and returns it.
int createHelpTextEntry(int helpPanel);
