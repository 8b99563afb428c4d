#include "kit/gui/application.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

bool filled(const char* text) { return text && *text; }

// A platform that shows no window on a screen.
bool unseenPlatform(const char* platform) {
  return std::strcmp(platform, "offscreen") == 0 || std::strcmp(platform, "minimal") == 0;
}

}  // namespace

void startApplication(int& argc, char** argv, bool calculationRun) {
  // A batch run leaves the settings file alone: several may run at once.
  if (batchMode()) gfx::setRegistryWritesOff(true);
  if (QCoreApplication::instance()) return;
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const bool noDisplay = !filled(std::getenv("DISPLAY")) && !filled(std::getenv("WAYLAND_DISPLAY"));
  const bool unseen = filled(platform) ? unseenPlatform(platform) : noDisplay;
  if (batchMode() || (calculationRun && unseen)) qInstallMessageHandler(&batchMessageHandler);
  if (!filled(platform) && noDisplay) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
  QApplication::setApplicationName("Lomavera");
}

void processEvents() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

std::string toolkitVersion() { return qVersion(); }

}  // namespace gui
