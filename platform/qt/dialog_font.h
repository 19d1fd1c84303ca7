#pragma once

#include <QFont>
#include <string>

namespace dialtally {

// The 8-point sans serif every dialog of the program is laid out in.
QFont DialogFont();

// A font described the way the configuration file stores one: a face name as older
// files have them (mapped to an installed face of its kind), a height in pixels (negative: the
// character height; positive: the whole cell; 0: the default), a weight from 1 to 1000 (0:
// normal), italics and an average character width (0: the face's own).
struct StoredFont {
    std::string face;
    int height = 0;
    int weight = 0;
    bool italic = false;
    int averageWidth = 0;
};
QFont LogicalFont(const StoredFont& stored);

// Bold, and as large as fits a character cell of `cellHeight` pixels.
QFont BoldDisplayFont(int cellHeight);

}  // namespace dialtally
