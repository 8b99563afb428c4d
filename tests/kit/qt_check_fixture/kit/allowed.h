// The kit may include Qt.
#pragma once
#include <QString>
