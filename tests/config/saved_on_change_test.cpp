#include "config/saved_on_change.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/arranged_settings.h"
#include "tests/support/temp_dir.h"

namespace dialtally::testing {
namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SavedOnChange, TheKeysSavedAsTheyChangeGoToTheFileAtOnceAndNoOthers) {
    TempDir dir;
    const std::filesystem::path file = dir.path() / "dialtally.INI";
    ConfigStore store(file, [](const std::string&) {});
    ArrangedSettings model;
    SavedOnChange saved(model, store);
    model.Follow(saved);

    model.ToggleCapture();
    EXPECT_FALSE(std::filesystem::exists(file));
    model.KeepIconPos("300,320");
    EXPECT_EQ(Contents(file), "[GENERAL]\nIconPos=300,320\n");
}

}  // namespace
}  // namespace dialtally::testing
