// Fixture of the Qt confinement check: nothing here counts.
#pragma once
// #include <QString>
#include "model/queue.h"
const char* text = "#include <QWidget>";
