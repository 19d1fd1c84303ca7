#pragma once

// Resource numbers of the dial-up entry list and its controls.
namespace dialtally::dun_list_dialog {

inline constexpr int kResource = 2003;
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kEntries = 7129;

}  // namespace dialtally::dun_list_dialog
