// Clipboard capture on the tick, on a fake clipboard.
#include <gtest/gtest.h>

#include "log/clipboard_capturer.h"
#include "tests/support/engine_rig.h"
#include "tests/support/platform_fakes.h"
#include "tests/support/temp_dir.h"

namespace dialtally {
namespace {

using testing::FakeClipboard;

struct CaptureRig {
    CaptureRig() {
        rig.settings.Grabber = 1;
        rig.settings.GrabCarrier = 0;
    }
    std::string File() const { return ReadFile(file); }
    void Capture() { capturer.CaptureClipboard(); }

    testing::EngineRig rig;
    TempDir dir;
    std::filesystem::path file = dir.path() / "dialtally.TXT";
    FakeClipboard clipboard;
    std::vector<std::string> reports;
    ClipboardCapturer capturer{rig.settings, rig.account, clipboard, file,
                               [this](const std::string& m) { reports.push_back(m); }};
};

TEST(ClipboardCapture, TextsAreAppendedEachWithALineEnd) {
    CaptureRig c;
    c.clipboard.PutText("abc");
    c.Capture();
    EXPECT_FALSE(c.clipboard.text);
    c.clipboard.PutText("def");
    c.Capture();
    EXPECT_EQ(c.File(), "abc\ndef\n");
}

TEST(ClipboardCapture, ATextEndingWithALineEndGetsNoSecondOne) {
    CaptureRig c;
    c.clipboard.PutText("line one\nline two\n");
    c.Capture();
    c.clipboard.PutText("crlf\r\n");
    c.Capture();
    c.clipboard.PutText("cr only\r");
    c.Capture();
    EXPECT_EQ(c.File(), "line one\nline two\ncrlf\r\ncr only\r\n");
}

TEST(ClipboardCapture, EachTextIsCapturedOnce) {
    CaptureRig c;
    c.clipboard.PutText("once");
    c.Capture();
    c.Capture();
    c.Capture();
    EXPECT_EQ(c.File(), "once\n");
}

TEST(ClipboardCapture, ATextAClipboardManagerPutsBackIsNotCapturedAgain) {
    CaptureRig c;
    c.clipboard.PutText("abc");
    c.Capture();
    for (int i = 0; i < 3; ++i) {
        c.Capture();                 // still empty
        c.clipboard.PutText("abc");  // the manager restores the last text
        c.Capture();
    }
    EXPECT_EQ(c.File(), "abc\n");
    // Copied again after another text, it is a new copy.
    c.clipboard.PutText("def");
    c.Capture();
    c.clipboard.PutText("abc");
    c.Capture();
    EXPECT_EQ(c.File(), "abc\ndef\nabc\n");
}

// On a real desktop the first emptying can come too early for the clipboard: emptied at the
// next tick, the text is as much the manager's to put back.
TEST(ClipboardCapture, ATextEmptiedOnlyAtALaterTryIsNotCapturedAgainWhenPutBack) {
    CaptureRig c;
    c.clipboard.refuseEmpty = true;
    c.clipboard.PutText("abc");
    c.Capture();
    c.clipboard.refuseEmpty = false;
    c.Capture();
    ASSERT_FALSE(c.clipboard.text);
    for (int i = 0; i < 3; ++i) {
        c.clipboard.PutText("abc");
        c.Capture();
    }
    EXPECT_EQ(c.File(), "abc\n");
}

TEST(ClipboardCapture, OnlyWhileTimingWhenGrabCarrierIsOn) {
    CaptureRig c;
    c.rig.settings.GrabCarrier = 1;
    c.clipboard.PutText("copied while off line");
    c.Capture();
    EXPECT_EQ(c.clipboard.text, "copied while off line");
    EXPECT_FALSE(std::filesystem::exists(c.file));
    EXPECT_EQ(c.clipboard.reads, 0);
    c.rig.engine.StartStopCommand();
    c.Capture();
    EXPECT_FALSE(c.clipboard.text);
    EXPECT_EQ(c.File(), "copied while off line\n");
}

TEST(ClipboardCapture, WithGrabCarrierOffTimingDoesNotMatter) {
    CaptureRig c;
    c.clipboard.PutText("x");
    c.Capture();
    EXPECT_EQ(c.File(), "x\n");
}

TEST(ClipboardCapture, NothingHappensWithTheGrabberOff) {
    CaptureRig c;
    c.rig.settings.Grabber = 0;
    c.clipboard.PutText("x");
    c.Capture();
    EXPECT_EQ(c.clipboard.text, "x");
    EXPECT_EQ(c.clipboard.reads, 0);
}

TEST(ClipboardCapture, APictureIsLeftThereAndNothingIsWritten) {
    CaptureRig c;
    c.clipboard.PutPicture();
    c.Capture();
    EXPECT_TRUE(c.clipboard.picture);
    EXPECT_EQ(c.clipboard.empties, 0);
    EXPECT_FALSE(std::filesystem::exists(c.file));
}

TEST(ClipboardCapture, AnEmptyTextWritesNothingAndStaysOnTheClipboard) {
    CaptureRig c;
    c.clipboard.PutText("");
    c.Capture();
    EXPECT_EQ(c.clipboard.text, "");
    EXPECT_EQ(c.clipboard.empties, 0);
    EXPECT_FALSE(std::filesystem::exists(c.file));
    c.clipboard.PutText(std::string("\0after", 6));
    c.Capture();
    EXPECT_FALSE(std::filesystem::exists(c.file));
}

TEST(ClipboardCapture, TheTextEndsAtItsFirstNul) {
    CaptureRig c;
    c.clipboard.PutText(std::string("before\0after", 12));
    c.Capture();
    EXPECT_EQ(c.File(), "before\n");
    EXPECT_FALSE(c.clipboard.text);
}

TEST(ClipboardCapture, AnUnwritableFileLeavesTheTextOnTheClipboard) {
    CaptureRig c;
    std::filesystem::create_directory(c.file);
    c.clipboard.PutText("precious");
    c.Capture();
    c.Capture();
    EXPECT_EQ(c.clipboard.text, "precious");
    EXPECT_EQ(c.clipboard.empties, 0);
    ASSERT_EQ(c.reports.size(), 1U);
    EXPECT_NE(c.reports.front().find("dialtally.TXT"), std::string::npos);
    // Once the file can be written, the text is captured after all.
    std::filesystem::remove(c.file);
    c.Capture();
    EXPECT_EQ(c.File(), "precious\n");
    EXPECT_FALSE(c.clipboard.text);
    EXPECT_EQ(c.reports.size(), 1U);
}

TEST(ClipboardCapture, AFullDiskLeavesTheTextOnTheClipboard) {
    CaptureRig c;
    std::filesystem::create_symlink("/dev/full", c.file);
    c.clipboard.PutText("precious");
    c.Capture();
    EXPECT_EQ(c.clipboard.text, "precious");
    EXPECT_EQ(c.reports.size(), 1U);
}

TEST(ClipboardCapture, ATextWhoseClipboardWillNotEmptyIsWrittenOnce) {
    CaptureRig c;
    c.clipboard.refuseEmpty = true;
    c.clipboard.PutText("stuck");
    c.Capture();
    c.Capture();
    c.Capture();
    EXPECT_EQ(c.File(), "stuck\n");
    EXPECT_EQ(c.clipboard.empties, 3);  // tried again at every tick
    c.clipboard.PutText("next");
    c.Capture();
    EXPECT_EQ(c.File(), "stuck\nnext\n");
    c.clipboard.refuseEmpty = false;
    c.Capture();
    EXPECT_FALSE(c.clipboard.text);
    c.clipboard.PutText("stuck");
    c.Capture();
    EXPECT_EQ(c.File(), "stuck\nnext\nstuck\n");
    // A picture in between: the same text copied again is a new copy.
    c.clipboard.refuseEmpty = true;
    c.clipboard.PutText("again");
    c.Capture();
    c.clipboard.PutPicture();
    c.Capture();
    c.clipboard.PutText("again");
    c.Capture();
    EXPECT_EQ(c.File(), "stuck\nnext\nstuck\nagain\nagain\n");
}

TEST(ClipboardCapture, TheFileFollowsItsOwnersChanges) {
    CaptureRig c;
    std::filesystem::path file = c.dir.path() / "first.txt";
    ClipboardCapturer capturer(c.rig.settings, c.rig.account, c.clipboard, file, {});
    c.clipboard.PutText("one");
    capturer.CaptureClipboard();
    file = c.dir.path() / "second.txt";
    c.clipboard.PutText("two");
    capturer.CaptureClipboard();
    EXPECT_EQ(ReadFile(c.dir.path() / "first.txt"), "one\n");
    EXPECT_EQ(ReadFile(c.dir.path() / "second.txt"), "two\n");
}

}  // namespace
}  // namespace dialtally
