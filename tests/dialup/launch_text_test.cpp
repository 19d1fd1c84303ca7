// Launch targets and batch lists taken apart: the pieces of a list, the show letter, the
// working directory of a name and the batch-list name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialup/batch_list.h"
#include "dialup/launch_text.h"

namespace dialtally {
namespace {

using Pieces = std::vector<std::string>;

TEST(BatchPieces, LinesOfAtMost253CharactersUpToTheLastLineFeed) {
    const std::string a253(253, 'a');
    const std::string b47(47, 'b');
    const struct {
        const char* name;
        std::string file;
        Pieces pieces;
    } cases[] = {
        {"every line with its line feed", "one.sh\ntwo.sh,M\n", {"one.sh\n", "two.sh,M\n"}},
        {"a last line without one is not run", "one.sh\ntwo.sh", {"one.sh\n"}},
        {"only a line without one", "one.sh", {}},
        {"empty", "", {}},
        {"blank lines are pieces too", "\n\none.sh\n", {"\n", "\n", "one.sh\n"}},
        {"CR LF read as LF", "one.sh\r\ntwo.sh\r\nthree", {"one.sh\n", "two.sh\n"}},
        {"a lone CR is kept", "a\rb.sh\n\r", {"a\rb.sh\n"}},
        {"300 characters: 253, then 47 with the line feed", a253 + b47 + "\n", {a253, b47 + "\n"}},
        {"253 at the end of the file is a full piece", a253, {a253}},
        {"253 and its line feed: the line feed alone", a253 + "\n", {a253, "\n"}},
        {"Windows-1252 names decoded", "/opt/caf\xe9.sh\n", {"/opt/caf\xc3\xa9.sh\n"}},
        {"UTF-8 counted in characters",
         std::string(252, 'a') + "\xc3\xa9z\n",
         {std::string(252, 'a') + "\xc3\xa9", "z\n"}},
        {"a NUL ends the piece's text",
         std::string("one.sh\0junk\ntwo.sh\n", 19),
         {"one.sh", "two.sh\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BatchPieces(c.file), c.pieces);
    }
}

TEST(LaunchText, TheFirstCommaEndsTheCommandAndItsLetterPicksTheWindowState) {
    const struct {
        const char* text;
        const char* command;
        ShowState show;
    } cases[] = {
        {"/opt/net/dialer.sh\n", "/opt/net/dialer.sh", ShowState::Normal},
        {"/opt/mail/mail.sh /C,M\n", "/opt/mail/mail.sh /C", ShowState::Minimized},
        {"/opt/news/reader.sh,H", "/opt/news/reader.sh", ShowState::Hidden},
        {"x.sh,h", "x.sh", ShowState::Hidden},
        {"x.sh,m,H", "x.sh", ShowState::Minimized},
        {"x.sh,", "x.sh", ShowState::Normal},
        {"x.sh,Z", "x.sh", ShowState::Normal},
        {",x.sh,H", ",x.sh,H", ShowState::Normal},
        {"x.sh\n\n", "x.sh\n", ShowState::Normal},
        {"x.sh,\n", "x.sh", ShowState::Normal},
        {"", "", ShowState::Normal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const LaunchText parsed = ParseLaunchText(c.text);
        EXPECT_EQ(parsed.command, c.command);
        EXPECT_EQ(parsed.show, c.show);
    }
}

TEST(LaunchText, ANameWithAFullStopRunsBeforeItsFirstFullStopOthersWhereTheyAre) {
    using Dir = std::optional<std::filesystem::path>;
    const struct {
        const char* program;
        Dir dir;
    } cases[] = {
        {"/opt/net/dialer.sh", "/opt/net/"},
        {"/opt/my.dir/app.sh", "/opt/"},
        {"/home/u/.local/bin/tool", "/home/u/"},
        {"app.sh", std::filesystem::path()},
        {"/usr/bin/xterm", std::nullopt},
        {"xterm", std::nullopt},
        {"./run", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        EXPECT_EQ(LaunchWorkingDirectory(c.program), c.dir);
    }
}

TEST(LaunchText, ABatchListHasCbaAfterTheFirstFullStopOfItsFileName) {
    for (const char* name : {"START.CBA", "/home/u/lists/start.cba", "a.Cba", "start.cbak"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(IsBatchListName(name));
    }
    for (const char* name : {"start.tar.cba", "/lists.cba/start", "start.cb", "cba", "start.sh",
                             "/usr/bin/xterm", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(IsBatchListName(name));
    }
}

}  // namespace
}  // namespace dialtally
