// Byte counts as the summary, the tooltip and the viewer write them.
#include "core/data_size.h"

#include <gtest/gtest.h>

namespace dialtally {
namespace {

TEST(DataSize, BytesThenOneDecimalOfTheLargestUnitBelow1024) {
    const struct {
        uint64_t bytes;
        const char* text;
    } cases[] = {
        {0, "0 bytes"},         {1, "1 byte"},
        {1023, "1023 bytes"},   {1024, "1.0 KB"},
        {1126, "1.1 KB"},                             // 1.0996 rounds up
        {1075, "1.0 KB"},                             // 1.0498 rounds down
        {1048524, "1023.9 KB"}, {1048575, "1.0 MB"},  // would be 1024.0 KB
        {1572864, "1.5 MB"},    {5ULL << 30, "5.0 GB"},
        {3ULL << 40, "3.0 TB"}, {18446744073709551615ULL, "16384.0 PB"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataSizeText(c.bytes), c.text) << c.bytes;
    }
    EXPECT_EQ(TrafficText({1572864, 2}), "received 1.5 MB, sent 2 bytes");
}

}  // namespace
}  // namespace dialtally
