// The Qt headers most of the kit's toolkit files include, parsed once per
// build and put before each kit source that includes Qt itself (LMV_PCH,
// src/kit/CMakeLists.txt): parsing them was more than half of such a file's
// compile time in the sanitized build. Each file still includes what it uses;
// this list only saves time. The kit's own headers stay out of it, so that a
// change to one of them does not rebuild the whole kit.
#pragma once

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPointer>
#include <QStatusBar>
#include <QString>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
