#pragma once

#include <QFont>

namespace dialtally {

// The 8-point sans serif every dialog of the program is laid out in.
QFont DialogFont();

// Bold, and as large as fits a character cell of `cellHeight` pixels.
QFont BoldDisplayFont(int cellHeight);

}  // namespace dialtally
