#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace dialtally {

// The program keeps its texts as UTF-8 in standard strings; Qt shows them as QString.
QString Qs(std::string_view utf8);
std::string Utf8(const QString& text);

}  // namespace dialtally
