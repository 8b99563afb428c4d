// Kit-internal: the interfaces of tab boxes, toggles, choice lists and
// progress bars (controls.h), each with a toolkit and a plain backend
// (backend.h). The kit's routines in controls.cpp ask these; createXxx
// picks the backend.
#pragma once

#include <memory>
#include <string>

#include "kit/gui/backend.h"

class QAbstractButton;
class QComboBox;
class QListWidget;
class QProgressBar;
class QTabWidget;

namespace gui::detail {

struct Plain;

// A tab box: createPanel in it makes a page of the box's own kind.
class TabBoxBackend : public Backend {
 public:
  // A new page at the end with its tab's title and help text; its
  // identifier, 0 when none could be made. `self` is the box's identifier.
  virtual int addPage(int self, const std::string& title, const std::string& helpText) = 0;
};

// A toggle or radio button.
class ToggleBackend : public Backend {
 public:
  // Switches it on or off (a radio button as its group allows).
  virtual void setOn(bool on) = 0;
  // 1 when on, 0 when off.
  virtual int state() const = 0;
};

// A combo box or list box: entries counted from 0 here.
class ListBackend : public Backend {
 public:
  // One change of setListEntry (controls.h): mode kListAppend ..., index from 1.
  virtual void change(int mode, int index, const std::string& text) = 0;
  virtual int selection() const = 0;  // -1: none
  virtual int count() const = 0;
  virtual std::string entry(int at) const = 0;  // 0 <= at < count()
};

// A progress bar.
class ProgressBackend : public Backend {
 public:
  virtual void setValue(int value) = 0;  // held within its range
  virtual int value() const = 0;
};

std::shared_ptr<Backend> makeToolkitTabBox(QTabWidget* box);
std::shared_ptr<Backend> makePlainTabBox(Plain* plain);
std::shared_ptr<Backend> makeToolkitToggle(QAbstractButton* button);
// `id` is the radio button's own identifier: its group is its parent's radios.
std::shared_ptr<Backend> makePlainToggle(Plain* plain, int id, bool radio);
std::shared_ptr<Backend> makeToolkitCombo(QComboBox* box);
std::shared_ptr<Backend> makeToolkitList(QListWidget* list);
// `combo`: moves its selection as a combo box does, else as a list box.
std::shared_ptr<Backend> makePlainList(Plain* plain, bool combo);
std::shared_ptr<Backend> makeToolkitProgress(QProgressBar* bar);
std::shared_ptr<Backend> makePlainProgress(Plain* plain);

}  // namespace gui::detail
