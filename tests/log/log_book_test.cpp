// A log file read on as it grows, and read again when it is replaced or changed.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "log/log_book.h"
#include "tests/support/temp_dir.h"

namespace dialtally {
namespace {

std::string Record(int minutes, int32_t format = 0) {
    LogRecordValues v;
    v.now.year = 126;
    v.now.mday = 1 + minutes % 28;
    v.setupName = "Net";
    v.session = minutes * 600;
    return FormatLogRecord(format, 255, MakeDateStyle(".", "dd/MM/yy"), v);
}

void Append(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::app) << text;
}

std::vector<int> Sessions(const LogBook& book) {
    std::vector<int> minutes;
    for (const LogEntry& e : book.Entries()) {
        minutes.push_back(e.values.session / 600);
    }
    return minutes;
}

struct BookRig {
    TempDir dir;
    std::filesystem::path file = dir.path() / "DQX10.LOG";
    LogBook book{file, MakeReadHints(255, MakeDateStyle(".", "dd/MM/yy"))};
};

TEST(LogBook, ReadsOnAsTheFileGrowsEvenInTheMiddleOfARecord) {
    BookRig rig;
    EXPECT_FALSE(rig.book.ReadOn());  // no file yet
    Append(rig.file, Record(1));
    EXPECT_TRUE(rig.book.ReadOn());
    EXPECT_FALSE(rig.book.ReadOn());  // nothing new
    const std::string next = Record(2);
    Append(rig.file, next.substr(0, 80));  // the dash line and a part of the heading
    rig.book.ReadOn();
    Append(rig.file, next.substr(80) + Record(3, 2));
    EXPECT_TRUE(rig.book.ReadOn());
    EXPECT_EQ(Sessions(rig.book), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(rig.book.Unreadable().empty());

    // Records of one length, one at a time: each read sees exactly the one added.
    std::vector<int> expected{1, 2, 3};
    for (int minutes = 10; minutes < 16; ++minutes) {
        Append(rig.file, Record(minutes, 1));
        EXPECT_TRUE(rig.book.ReadOn());
        expected.push_back(minutes);
        EXPECT_EQ(Sessions(rig.book), expected);
        EXPECT_FALSE(rig.book.ReadOn());
    }
}

TEST(LogBook, AReplacedShortenedOrRewrittenFileIsReadAgain) {
    const struct {
        const char* what;
        std::string after;
        bool replace;
    } cases[] = {
        {"replaced by another file", Record(7), true},
        {"cut shorter in place", Record(7), false},
        {"the last record changed in place", Record(1) + Record(9), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BookRig rig;
        Append(rig.file, Record(1) + Record(8));
        rig.book.ReadOn();
        if (c.replace) {
            const auto other = rig.dir.path() / "new";
            WriteFile(other, c.after);
            std::filesystem::rename(other, rig.file);
        } else {
            std::ofstream(rig.file, std::ios::binary | std::ios::in | std::ios::out) << c.after;
            std::filesystem::resize_file(rig.file, c.after.size());
        }
        EXPECT_TRUE(rig.book.ReadOn());
        LogBook fresh(rig.file, MakeReadHints(255, MakeDateStyle(".", "dd/MM/yy")));
        fresh.ReadOn();
        EXPECT_EQ(Sessions(rig.book), Sessions(fresh));
    }
}

TEST(LogBook, AFifoOrADirectoryIsRefusedWithoutWaiting) {
    BookRig rig;
    ASSERT_EQ(::mkfifo(rig.file.c_str(), 0600), 0);
    rig.book.ReadOn();
    EXPECT_EQ(rig.book.Error(), "Cannot read " + rig.file.string() + ": not a regular file");
    LogBook directory(rig.dir.path(), MakeReadHints(255, DateStyle{}));
    directory.ReadOn();
    EXPECT_NE(directory.Error(), "");
    std::filesystem::remove(rig.file);
    Append(rig.file, Record(1));
    EXPECT_TRUE(rig.book.ReadOn());
    EXPECT_EQ(rig.book.Error(), "");
    EXPECT_EQ(Sessions(rig.book), std::vector<int>{1});
}

TEST(LogBook, ARemovedFileHoldsNoRecords) {
    BookRig rig;
    Append(rig.file, Record(1) + "rubbish\n");
    rig.book.ReadOn();
    EXPECT_EQ(rig.book.Unreadable().size(), 1U);
    std::filesystem::remove(rig.file);
    EXPECT_TRUE(rig.book.ReadOn());
    EXPECT_TRUE(rig.book.Entries().empty());
    EXPECT_TRUE(rig.book.Unreadable().empty());
}

}  // namespace
}  // namespace dialtally
