// Fixture of the Qt confinement check: this include must be found.
#pragma once
#include <vector>
  #  include "QtCore/QObject"
