#include "settings/cfg_general_page.h"

#include <QAbstractButton>
#include <QLineEdit>

#include "dialogkit/control_enabling.h"
#include "platform/qt/qt_text.h"
#include "settings/cfg_general_ids.h"
#include "settings/configure_layouts.h"
#include "settings/setting_bindings.h"

namespace dialtally {

using namespace cfg_general;

namespace {

using S = GeneralSettings;

// Manual comes first on the page, and Mode holds 1 for it.
constexpr RadioIndexing kManualFirst{[](int64_t mode) { return mode != 0 ? 0 : 1; },
                                     [](int index) -> int64_t { return index == 0 ? 1 : 0; }};
// Ports 1 to 4.
constexpr RadioIndexing kPortNumber{[](int64_t port) { return static_cast<int>(port - 1); },
                                    [](int index) -> int64_t { return index + 1; }};

const Bindings<S>& GeneralBindings() {
    static const Bindings<S> table{
        BindRadioGroup(&S::Mode, {kManual, kAutoDetect}, kManualFirst),
        BindRadioGroup(&S::Port, {kPort1, kPort2, kPort3, kPort4}, kPortNumber),
        BindCheckBox(&S::Grabber, kCapture),
        BindCheckBox(&S::GrabCarrier, kCaptureWhileTiming),
        BindSettingText<&S::GrabName>(kCaptureFile),
    };
    return table;
}

}  // namespace

CCfgPg1::CCfgPg1(GeneralSettings& owner, FileChooser& files)
    : BoundPage(Layout(), GeneralBindings(), owner), files_(files) {
    connect(Control<QAbstractButton>(kManual), &QAbstractButton::clicked, this,
            [this] { EnablePorts(false); });
    connect(Control<QAbstractButton>(kAutoDetect), &QAbstractButton::clicked, this,
            [this] { EnablePorts(true); });
    // Once the page is open, the capture box alone decides about capturing while timing.
    connect(Control<QAbstractButton>(kCapture), &QAbstractButton::clicked, this,
            [this](bool checked) {
                EnableCaptureFile(checked);
                EnableControls(*this, {kCaptureWhileTiming}, checked);
            });
    connect(Control<QAbstractButton>(kBrowse), &QAbstractButton::clicked, this, &CCfgPg1::Browse);
}

void CCfgPg1::OnInitDialog() {
    const bool autoDetect = Control<QAbstractButton>(kAutoDetect)->isChecked();
    const bool capture = Control<QAbstractButton>(kCapture)->isChecked();
    EnablePorts(autoDetect);
    EnableCaptureFile(capture);
    EnableControls(*this, {kCaptureWhileTiming}, capture && autoDetect);
}

void CCfgPg1::EnablePorts(bool enabled) {
    EnableControls(*this, {kPort1, kPort2, kPort3, kPort4}, enabled);
}

void CCfgPg1::EnableCaptureFile(bool enabled) {
    EnableControls(*this, {kCaptureFile, kCaptureFileLabel, kBrowse}, enabled);
}

void CCfgPg1::Browse() {
    if (std::optional<std::string> file =
            files_.ChooseExistingFile(this, kTextFiles, Working().GrabName)) {
        Working().GrabName = *file;
        SetTextWhole(*Control<QLineEdit>(kCaptureFile), Qs(*file));
    }
}

}  // namespace dialtally
