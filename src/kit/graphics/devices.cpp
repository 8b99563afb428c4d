// The current device: a picture file while one is open, else the recording
// device while it is open, else the screen frame (unless suspended).
#include <QString>
#include <filesystem>
#include <memory>

#include "kit/base/cp1252.h"
#include "kit/graphics/device.h"
#include "kit/graphics/device_screen.h"
#include "kit/graphics/device_wmf.h"
#include "kit/graphics/graphics.h"
#include "kit/graphics/state.h"

namespace gfx {

namespace {

// Stores every primitive and flush it receives; its limits are the recording's own width and
// height. While open is set it is the current device, unless a picture is open. While tap is set,
// output meant for another device is copied into the same recording.
class RecordingDevice : public Device {
 public:
  Recording rec;
  bool tap = false;
  bool open = false;
  void draw(const Primitive& p) override { rec.primitives.push_back(p); }
  void flush() override { ++rec.flushes; }
  void limits(float& x, float& y) const override { x = rec.width, y = rec.height; }
  void setLimits(float x, float y) override { rec.width = x, rec.height = y; }
};

// The state shared by every device call, held once in devices(). current() ranks a picture above
// the recorder, and the recorder above the screen.
struct Devices {
  std::unique_ptr<PictureDevice> picture;
  RecordingDevice recorder;
  bool screenSuspended = false;
  bool screenOff = false;  // outlasts guiWin: see setScreenOff
  // Kept after closePicture discards the device, so lastPictureWritten and lastPicturePath keep
  // answering until the next picture closes.
  bool lastWritten = false;
  std::string lastPath;
};

Devices& devices() {
  static Devices d;
  return d;
}

// nullptr when there is no picture, the recorder is closed, and the screen is suspended or kept
// off; every caller tests for it.
Device* current() {
  Devices& d = devices();
  if (d.picture) return d.picture.get();
  if (d.recorder.open) return &d.recorder;
  if (d.screenSuspended || d.screenOff) return nullptr;
  return &screenDevice();
}

// The path is read before write and reset. A picture without a path fails write, so lastWritten
// becomes false. With no picture open, both last values stay unchanged.
void closePicture() {
  Devices& d = devices();
  if (!d.picture) return;
  d.lastPath = d.picture->path();
  d.lastWritten = d.picture->write();
  d.picture.reset();
}

// Paths arrive as UTF-8 or as Windows-1252 bytes from the records.
std::string devicesNativePath(std::string_view path) {
  const QString utf = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
  // Bytes that decode and re-encode to themselves are valid UTF-8 (pure ASCII included) and are
  // kept; any other bytes are converted from Windows-1252.
  if (utf.toUtf8() == QByteArray(path.data(), static_cast<qsizetype>(path.size()))) return std::string(path);
  return cp1252::toUtf8(path);
}

}  // namespace

void sendPrimitive(const Primitive& p) {
  Devices& d = devices();
  if (Device* dev = current()) dev->draw(p);
  // The tap copies the primitive only when the recorder did not already get it as the current
  // device, so it is never recorded twice.
  if (d.recorder.tap && current() != &d.recorder) d.recorder.draw(p);
}

bool outputTaken() {
  Devices& d = devices();
  if (d.recorder.tap) return true;
  const Device* dev = current();
  return dev && dev->takesOutput();
}

void tapPrimitive(const Primitive& p) {
  if (devices().recorder.tap) devices().recorder.draw(p);
}

void currentLimits(float& x, float& y) {
  // A screen kept off still has its frame's range: what is computed from
  // the limits stays as on a screen that is shown.
  const Devices& d = devices();
  Device* dev = current();
  // A screen kept off but not suspended still answers with its frame's range.
  if (!dev && d.screenOff && !d.screenSuspended) dev = &screenDevice();
  if (dev) {
    dev->limits(x, y);
    if (x > 0 && y > 0) return;
  }
  // Reached with no device, or when the device reports a zero or negative extent.
  x = 800, y = 600;
}

void openGino() {
  // Closing first means a repeated openGino writes any open picture and drops the recorder before
  // the defaults return.
  closeGino();
  resetState();
  installFrameClearColour();
}

void oglWin() {
  devices().screenSuspended = false;
  installFrameClearColour();
}

void closeDevice() {
  Devices& d = devices();
  // Only the topmost device closes: the picture if one is open, else the recorder. The screen
  // stays.
  if (d.picture) {
    closePicture();
  } else if (d.recorder.open) {
    d.recorder.open = false;
  }
  resetTransform();
}

void closeGino() {
  Devices& d = devices();
  closePicture();
  d.recorder.open = false;
  d.recorder.tap = false;
  d.screenSuspended = false;
  resetTransform();
}

void suspendDevice() { devices().screenSuspended = true; }
void setScreenOff(bool off) { devices().screenOff = off; }
bool screenOff() { return devices().screenOff; }

// A picture still open is written before the new one replaces it.
void wmf(float resolution, float width, float height) {
  closePicture();
  devices().picture = makeWmfDevice(resolution, width, height);
  resetTransform();
}

void setDeviceFilename(std::string_view path, int /*mode*/) {
  // Without an open picture the path is dropped.
  if (devices().picture) devices().picture->setPath(devicesNativePath(path));
}

int removeFile(std::string_view path) {
  std::error_code ec;
  const std::filesystem::path p(devicesNativePath(path));
  std::filesystem::remove(p, ec);
  // Errors go to ec instead of being thrown. The result is 1 only if the file still exists
  // afterwards.
  return std::filesystem::exists(p, ec) ? 1 : 0;
}

void guiWin() {
  Devices& d = devices();
  closePicture();
  // Unlike closeGino, the recording tap stays on.
  d.recorder.open = false;
  d.screenSuspended = false;
  resetTransform();
}

bool lastPictureWritten() { return devices().lastWritten; }
std::string lastPicturePath() { return devices().lastPath; }

void enqDrawingLimits(float& x, float& y) { currentLimits(x, y); }

void setDrawingLimits(float x, float y) {
  // The !(x > 0) form also rejects NaN.
  if (!(x > 0) || !(y > 0) || x > 1e6f || y > 1e6f) return;
  if (Device* dev = current()) dev->setLimits(x, y);
}

void flushGraphics() {
  Devices& d = devices();
  if (Device* dev = current()) dev->flush();
  // While only tapping, the recording still counts the flush.
  if (d.recorder.tap && current() != &d.recorder) ++d.recorder.rec.flushes;
}

void openRecordingDevice(float width, float height) {
  RecordingDevice& r = devices().recorder;
  // Any earlier recording is discarded.
  r.rec = Recording{};
  r.rec.width = width;
  r.rec.height = height;
  r.open = true;
  resetTransform();
}

void startRecording() {
  RecordingDevice& r = devices().recorder;
  float x = 0, y = 0;
  // The recording's size is taken from the current device. Only the tap starts, so output keeps
  // going to that device.
  currentLimits(x, y);
  r.rec = Recording{};
  r.rec.width = x;
  r.rec.height = y;
  r.tap = true;
}

void stopRecording() { devices().recorder.tap = false; }
const Recording& recording() { return devices().recorder.rec; }
// Width, height and flush count are kept.
void clearRecording() { devices().recorder.rec.primitives.clear(); }

}  // namespace gfx
