#pragma once

#include <QFont>

namespace dialtally {

// The 8-point sans serif every dialog of the program is laid out in.
QFont DialogFont();

}  // namespace dialtally
