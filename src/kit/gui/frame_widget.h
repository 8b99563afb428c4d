// Kit-internal: the Qt widget behind a graphics frame.
#pragma once

#include <QImage>
#include <QWidget>

namespace gui::detail {

class FrameWidget : public QWidget {
 public:
  explicit FrameWidget(QWidget* parent);
  ~FrameWidget() override;

  // The image, sized to the widget's current size. It is made when it is
  // first asked for (painting, drawing, reading it), filled with the colour
  // of the last clearing before then: a frame nobody paints or draws into
  // (a dialog never opened, a batch run with its screen off) holds none.
  QImage& image();
  bool hasImage() const { return !image_.isNull(); }
  // Clears the image to colour, or notes the colour for the image to come.
  void clearTo(QRgb colour);
  // Unless bounds were set: the widget's pixel range as its coordinate range.
  void takeDefaultBounds();
  // Schedules one repaint for the next event-loop turn.
  void scheduleRepaint();

  float bx1 = 0, bx2 = 0, by1 = 0, by2 = 0;  // coordinate range
  bool boundsSet = false;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void reportMouse(QMouseEvent* event, int kind);
  void syncImage();
  QImage image_;
  QRgb fillColour_ = qRgb(255, 255, 255);
  bool repaintPending_ = false;
};

}  // namespace gui::detail
