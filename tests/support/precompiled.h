// The headers that most test files include and that cost the most to parse
// (GoogleTest, Qt Widgets and QTest, the heavier std headers), compiled once
// per build and put before every test source (cmake/LmvTesting.cmake,
// LMV_PCH). Each test file still includes what it uses itself: this list only
// saves time, it is never the place a file's declarations come from. Our own
// headers stay out of it, so that a change to one of them does not rebuild
// every test.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QString>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
