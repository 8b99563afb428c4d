// State of the application shell that the task model, the drawings and the
// checks read or write: user-interface state, window settings and the
// graphics frames.
#pragma once

#include "kit/base/fixed_text.h"
#include "kit/base/offset_array.h"

constexpr int kRecentTaskCapacity = 50;

struct UiStateRecord {
  int footerLineCount;    // footer lines in use (0..25), stored with the task
  int widgetFontSize;     // font size of all widgets (setting "FontSize")
  int stepOption;         // 1 the calculation waits after each of its drawings, 2 it runs through
  int editorOpen;         // 1 while the graphics editor is open
  int editorFrame;        // the graphics editor's frame
  int pointDragged;       // 1 from a press on an edit point until the release
  int editPointCount;     // valid points in EditPoints
  int selectedEditPoint;  // selected point in EditPoints; 0 none
  int smallPicture;       // 1 while a report picture is drawn at half size for the viewer
  int fullPage;           // 1 while a full-page report picture is drawn
  int landscape;          // 1: the report picture is landscape
  int printScale;         // fixed scale N of 1:N of report pictures; 0 none
  int printLayout;        // 1 during picture output for the report (the legend's title column then sits at 20, not 10)
  int paragraphClosed;      // 1 when the last report line ended its own paragraph (subsection heading, caption)
  int emptyParagraphSkips;  // coming empty report paragraphs that reach the viewer copy only
  int reportBlockLines;     // body lines of the report's block so far (since its last empty paragraph or heading)
  int reportKeepOn;         // 1 while the report's paragraphs are kept with the next (\keepn in force)
  int lastInputPage;        // the input page the page-change handler treats as the one shown last
};

struct WindowSettingsRecord {
  int worldWindowLocked;        // 1 while the graphics editor pans and zooms
  int screenWidth;              // pixels (setting "ScreenRes")
  int screenHeight;
  int mainWindowX;              // pixels
  int mainWindowY;
  int colourScheme;             // 0 each soil coloured by its properties, 1 the colour ramp
  int variableFlagDisplayMode;  // display of the per-row variable-load flags
  int batchMode;                // 0 interactive, 1 "-c", 2 "-C"
  int currentMainTab;           // identifier of the main input page shown
  int listsMainTab;             // identifier of the main page "Listen" (0 until it is built)
  int layoutPageWidth;          // width of the calculation page measured by the last layout (pixels)
  int recentCount;              // recent tasks listed (0..kRecentTaskCapacity)
  Arr<int, 1, kRecentTaskCapacity> recentPanelEntryIds;   // tree entries of the master window's panel
  Arr<int, 1, kRecentTaskCapacity> recentDialogEntryIds;  // tree entries of the recent-task dialog
  Arr<int, 1, 2> recentTrees;    // tree views of recent-task lists 1 (the panel) and 2 (the dialog)
  Arr<int, 1, 2> recentToggles;  // their toggles "ganzen Pfad anzeigen"
  int recentPathDisplay;         // recent-task labels: 1 full paths, anything else the short form
  // 1 in a run that ends after its calculation with no window on a screen:
  // the 20 soil-layer pages wait for their first use (input/layer_pages.h),
  // and the task goes into the widgets only once it is read (the defaults are
  // not shown before; initTaskDefaults).
  int layerPagesOnFirstUse;
  int layerPagesBuilt;  // 1 once the 20 soil-layer pages exist
  // 1 when the viewer's last placement found no room on the screen beside
  // the input pages and the system view (it would cover them): the end of a
  // calculation then leaves it closed and says where the report is.
  int viewerWithoutRoom;
};

// The task files used last, newest first; entries beyond
// WindowSettings.recentCount are blank.
struct RecentTaskPathsRecord {
  Arr<FixedText<512>, 1, kRecentTaskCapacity> paths;
};

struct GraphicsFramesRecord {
  int viewFrame;    // main graphics frame of the input views
  int calcFrame;    // graphics frame of the calculation page
  int sketchFrame;  // frame of the help sketches
  int editorFrame;  // frame of the graphics editor
};

extern UiStateRecord UiState;
extern WindowSettingsRecord WindowSettings;
extern GraphicsFramesRecord GraphicsFrames;
extern RecentTaskPathsRecord RecentTaskPaths;
