#include "settings/cfg_general_page.h"

#include <QAbstractButton>
#include <QLineEdit>

#include "dialogkit/control_enabling.h"
#include "platform/qt/qt_text.h"
#include "settings/cfg_general_ids.h"
#include "settings/configure_layouts.h"

namespace dialtally {

using namespace cfg_general;

namespace {

using V = ConfigureValues;

const Bindings<V>& GeneralBindings() {
    static const Bindings<V> table{
        BindRadioGroup(&V::modeIndex, {kManual, kAutoDetect}),
        BindRadioGroup(&V::portIndex, {kPort1, kPort2, kPort3, kPort4}),
        BindCheckBox(&V::Grabber, kCapture),
        BindCheckBox(&V::GrabCarrier, kCaptureWhileTiming),
        BindText(&V::GrabName, kCaptureFile, KeyOf(&GeneralSettings::GrabName).textLimit),
    };
    return table;
}

}  // namespace

CCfgPg1::CCfgPg1(ConfigureValues& owner, FileChooser& files)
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
        Control<QLineEdit>(kCaptureFile)->setText(Qs(*file));
    }
}

}  // namespace dialtally
