#include "dialogkit/control_enabling.h"

#include "dialogkit/control.h"

namespace dialtally {

void EnableControls(const QWidget& dialog, std::span<const int> ids, bool enabled) {
    for (int id : ids) {
        FindControl<QWidget>(dialog, id)->setEnabled(enabled);
    }
}

void EnableControls(const QWidget& dialog, std::initializer_list<int> ids, bool enabled) {
    EnableControls(dialog, std::span<const int>(ids.begin(), ids.size()), enabled);
}

}  // namespace dialtally
