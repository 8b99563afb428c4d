// What the model views ask of the graphics editor of the input pages: adapt
// its controls to the view just drawn, and collect and mark the editable
// points after a redraw. Input editing comes later in the link order and puts
// its routines here when it starts; a hook nobody set does nothing.
#pragma once

struct ViewEditorHooks {
  void (*configureEditorForView)() = nullptr;  // reads ProgramControl.currentView
  void (*collectEditPoints)() = nullptr;
  void (*drawEditPointMarkers)() = nullptr;
};

extern ViewEditorHooks viewEditorHooks;

// Calls the hook when it is set.
void configureEditorForView();
