// The precompiled header of the test files that include no Qt themselves:
// GoogleTest and the std headers most of them use (cmake/LmvTesting.cmake,
// LMV_PCH). Loading the Qt header (precompiled.h) cost such a file more than
// it saved; this smaller one saves about a tenth of its compile time. As with
// precompiled.h, each test file still includes what it uses itself, and none
// of our own headers joins it.
#pragma once

#include <gtest/gtest.h>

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
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
