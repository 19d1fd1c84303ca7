#pragma once

#include <QWidget>
#include <span>

namespace dialtally {

// Enables or disables the controls of `dialog` named by `ids`.
void EnableControls(const QWidget& dialog, std::span<const int> ids, bool enabled);
void EnableControls(const QWidget& dialog, std::initializer_list<int> ids, bool enabled);

}  // namespace dialtally
