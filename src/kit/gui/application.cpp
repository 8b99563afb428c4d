#include "kit/gui/application.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "kit/gui/boxes.h"
#include "kit/settings/registry.h"

namespace gui {

namespace {

// A batch run's standard error carries the program's own messages only: the
// toolkit's notes about the platform ("This plugin does not support
// raise()", the runtime folder) are dropped; its critical and fatal
// messages still reach standard error.
void batchMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtCriticalMsg && type != QtFatalMsg) return;
  std::fprintf(stderr, "Qt: %s\n", message.toLocal8Bit().constData());
}

}  // namespace

void startApplication(int& argc, char** argv) {
  // A batch run leaves the settings file alone: several may run at once.
  if (batchMode()) gfx::setRegistryWritesOff(true);
  if (QCoreApplication::instance()) return;
  if (batchMode()) qInstallMessageHandler(&batchMessageHandler);
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!platform || !*platform) && (!display || !*display) && (!wayland || !*wayland))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
  QApplication::setApplicationName("Lomavera");
}

void processEvents() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

std::string toolkitVersion() { return qVersion(); }

}  // namespace gui
