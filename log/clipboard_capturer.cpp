#include "log/clipboard_capturer.h"

#include <algorithm>

#include "log/append_file.h"

namespace dialtally {

ClipboardCapturer::ClipboardCapturer(const GeneralSettings& settings, const SessionAccount& account,
                                     Clipboard& clipboard, const std::filesystem::path& captureFile,
                                     Reporter reportFailure)
    : settings_(settings),
      account_(account),
      clipboard_(clipboard),
      captureFile_(captureFile),
      reportFailure_(std::move(reportFailure)) {}

void ClipboardCapturer::CaptureClipboard() {
    if (settings_.GrabCarrier != 0 && !account_.Timing()) {
        return;
    }
    if (settings_.Grabber == 0) {
        return;
    }
    std::optional<std::string> text = clipboard_.Text();
    if (!text) {
        // Something else is on the clipboard now.
        writtenNotEmptied_.reset();
        return;
    }
    // The text ends at its first NUL.
    text->resize(std::min(text->size(), text->find('\0')));
    if (emptied_) {
        // A clipboard manager puts the last text back once we empty the clipboard: that is
        // no new text, until another one has come in between.
        if (*emptied_ == *text) {
            return;
        }
        emptied_.reset();
    }
    if (writtenNotEmptied_) {
        if (*writtenNotEmptied_ == *text) {
            // Emptied at a later try, it is the text a clipboard manager may put back, as
            // when the first try succeeds.
            if (clipboard_.Empty()) {
                emptied_ = std::move(writtenNotEmptied_);
                writtenNotEmptied_.reset();
            }
            return;
        }
        writtenNotEmptied_.reset();
    }
    if (text->empty()) {
        return;
    }
    std::string bytes = *text;
    if (bytes.back() != '\n') {
        bytes += '\n';
    }
    const AppendResult result = AppendToFile(captureFile_, bytes, false);
    if (!result.ok) {
        ReportOnce(result.error);
        return;
    }
    if (clipboard_.Empty()) {
        emptied_ = std::move(text);
    } else {
        writtenNotEmptied_ = std::move(text);
    }
}

void ClipboardCapturer::ReportOnce(const std::string& error) {
    if (reported_ || !reportFailure_) {
        return;
    }
    reported_ = true;
    reportFailure_(
        "The clipboard text could not be written to the capture file, so it was "
        "left on the clipboard:\n\n" +
        error + "\n\nThis is said once per run.");
}

}  // namespace dialtally
