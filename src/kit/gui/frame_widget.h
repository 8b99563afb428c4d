// Kit-internal: the Qt widget behind a graphics frame.
#pragma once

#include <QImage>
#include <QWidget>

namespace gui::detail {

class FrameWidget : public QWidget {
 public:
  explicit FrameWidget(QWidget* parent);

  // The image, sized to the widget's current size.
  QImage& image();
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
  bool repaintPending_ = false;
};

}  // namespace gui::detail
