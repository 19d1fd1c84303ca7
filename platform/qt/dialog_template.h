#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <span>
#include <string_view>

namespace dialtally {

enum class ControlKind {
    DropDownList,
    PushButton,
    DefaultPushButton,
    GroupBox,
    CenteredText,
    Text,
    RightText,
    WrappedText,  // breaks its lines between words to fit its rectangle
    CheckBox,
    LeftTextCheckBox,  // its text stands left of the box
    RadioButton,       // the buttons of a group are tied together by the dialog's bindings
    Edit,
    PasswordEdit,  // shows a placeholder for each character typed
    BitmapButton,  // image up, pressedImage down
    Icon,          // image
    Picture,       // image
    EtchedLine,
    ListBox,
};

inline constexpr int kNoControlId = -1;

// One row of a dialog template: position and size in dialog units of the dialog's font.
struct ControlSpec {
    ControlKind kind;
    int id;
    std::string_view text;
    int x, y, width, height;
    int image = 0;
    int pressedImage = 0;
    // What a screen reader calls a control that shows no words of its own and has no static
    // text just before it in the template (an image, a lone box, an edit in a table).
    std::string_view accessibleName = {};
};

// The row with a screen reader's name of its own.
constexpr ControlSpec Named(ControlSpec row, std::string_view accessibleName) {
    row.accessibleName = accessibleName;
    return row;
}

// A whole dialog or property page: its resource number (the dialog's object name), its caption
// (a page's tab text), its size in dialog units and its controls.
struct DialogTemplate {
    int resource;
    std::string_view caption;
    int widthUnits, heightUnits;
    std::span<const ControlSpec> controls;
};

// Makes a control in place of the standard one for that row, or answers nullptr.
using CustomControl = std::function<QWidget*(const ControlSpec&, QWidget* parent)>;

// Lays the controls out on `dialog` in template order (which is also their stacking order),
// each named by its resource number, and fixes the dialog's size. An edit, password edit or
// drop-down list right after a static text is that text's buddy, which is how screen readers
// name it. Answers the controls by id.
std::map<int, QWidget*> BuildDialog(QWidget& dialog, std::span<const ControlSpec> controls,
                                    int widthUnits, int heightUnits,
                                    const CustomControl& custom = {});

// Builds `dialog` from its template in the dialog font: object name, caption, controls, size.
std::map<int, QWidget*> BuildDialog(QWidget& dialog, const DialogTemplate& layout,
                                    const CustomControl& custom = {});

// The program's bitmap or icon of that resource number.
QPixmap ResourceImage(int number);

}  // namespace dialtally
