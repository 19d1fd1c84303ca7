#pragma once

#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "dialogkit/exchange_rules.h"

namespace dialtally {

class MessageBoxes;

// A control whose text the user must change: its id and the message that says why.
struct InvalidEntry {
    int control;
    std::string message;
};

// One line of a dialog's data exchange: the member of the working copy, the control that
// shows it and the rule between them, made by one of the Bind functions below.
template <class Values>
struct Binding {
    int control;
    std::function<void(const Values& values, QWidget& dialog)> load;
    std::function<std::optional<std::string>(const QWidget& dialog)> check;  // the refusal
    std::function<void(const QWidget& dialog, Values& values)> save;
    std::function<void(const Values& from, Values& to)> copy;  // the member alone
};

// A dialog's binding table. Load fills every control, Validate answers the first control in
// table order that refuses its text, and Save reads every control back; nothing is saved from
// a dialog that has not passed Validate.
template <class Values>
class Bindings {
  public:
    Bindings(std::initializer_list<Binding<Values>> lines) : lines_(lines) {}

    void Load(const Values& values, QWidget& dialog) const {
        for (const Binding<Values>& line : lines_) {
            line.load(values, dialog);
        }
    }
    std::optional<InvalidEntry> Validate(const QWidget& dialog) const {
        for (const Binding<Values>& line : lines_) {
            if (!line.check) {
                continue;
            }
            if (std::optional<std::string> refusal = line.check(dialog)) {
                return InvalidEntry{line.control, std::move(*refusal)};
            }
        }
        return std::nullopt;
    }
    void Save(const QWidget& dialog, Values& values) const {
        for (const Binding<Values>& line : lines_) {
            line.save(dialog, values);
        }
    }
    // Hands over the bound members and nothing else, so that several dialogs may each keep a
    // part of one record.
    void Copy(const Values& from, Values& to) const {
        for (const Binding<Values>& line : lines_) {
            line.copy(from, to);
        }
    }

  private:
    std::vector<Binding<Values>> lines_;
};

// Puts `text` into an edit whole, whatever its limit: a longer text, from the file or from a
// chooser, is refused by OK rather than cut short unseen. The limit then lets the user keep it.
void SetTextWhole(QLineEdit& edit, const QString& text);

// Shows the refusal in a message box, then puts the focus on the control with its text
// selected, so that the user can type the value again at once.
void ShowInvalidEntry(QWidget& dialog, const InvalidEntry& entry, MessageBoxes& boxes);

namespace binding_detail {
// The exchanges with the controls themselves, by id; the Bind functions add the members.
bool IsChecked(const QWidget& dialog, int id);
void SetChecked(QWidget& dialog, int id, bool checked);
std::string EditText(const QWidget& dialog, int id);
void SetEditText(QWidget& dialog, int id, const std::string& text);
// The edit stops taking characters at `maxChars`, as the platform's edits of a text with a limit
// do; the text itself is shown whole (see SetTextWhole).
void SetLimitedEditText(QWidget& dialog, int id, const std::string& text, int maxChars);
int SelectedRadio(const QWidget& dialog, const std::vector<int>& ids);
void SelectRadio(QWidget& dialog, const std::vector<int>& ids, int index);
int ComboSelection(const QWidget& dialog, int id);
void SetComboSelection(QWidget& dialog, int id, int index);

template <class Values, class Member>
std::function<void(const Values&, Values&)> CopyOf(Member Values::*member) {
    return [member](const Values& from, Values& to) { to.*member = from.*member; };
}

// A member narrower than its range of whole numbers from 0 holds the top of the range in its
// low bits (40000 as -25536); it shows the number those bits make, which its edit accepts.
template <class Member>
int64_t ShownInteger(Member value, const IntegerRule& rule) {
    if constexpr (std::is_signed_v<Member> && sizeof(Member) < sizeof(int64_t)) {
        if (value < 0 && rule.min >= 0 && rule.max > std::numeric_limits<Member>::max()) {
            return static_cast<std::make_unsigned_t<Member>>(value);
        }
    }
    return static_cast<int64_t>(value);
}

template <class Rule>
std::function<std::optional<std::string>(const QWidget&)> Check(Rule rule, int id) {
    return [rule, id](const QWidget& dialog) -> std::optional<std::string> {
        auto read = rule.Read(EditText(dialog, id));
        if (read.value) {
            return std::nullopt;
        }
        return std::move(read.message);
    };
}
}  // namespace binding_detail

// A check box; the member holds 1 or 0 (or true or false).
template <class Values, class Member>
Binding<Values> BindCheckBox(Member Values::*member, int id) {
    using namespace binding_detail;
    return {id,
            [member, id](const Values& v, QWidget& d) { SetChecked(d, id, v.*member != 0); },
            {},
            [member, id](const QWidget& d, Values& v) {
                v.*member = static_cast<Member>(IsChecked(d, id) ? 1 : 0);
            },
            CopyOf(member)};
}

// An edit holding a whole number from `min` to `max`. A narrower member keeps the low bits,
// so 40000 in a 16-bit member becomes -25536, and shows as 40000 again.
template <class Values, class Member>
Binding<Values> BindInteger(Member Values::*member, int id, int64_t min, int64_t max) {
    using namespace binding_detail;
    const IntegerRule rule{min, max};
    return {id,
            [member, id, rule](const Values& v, QWidget& d) {
                SetEditText(d, id, rule.Text(ShownInteger(v.*member, rule)));
            },
            Check(rule, id),
            [member, id, rule](const QWidget& d, Values& v) {
                if (const auto read = rule.Read(EditText(d, id)); read.value) {
                    v.*member = static_cast<Member>(*read.value);
                }
            },
            CopyOf(member)};
}

// An edit holding a text of at most `maxChars` characters.
template <class Values>
Binding<Values> BindText(std::string Values::*member, int id, int maxChars) {
    using namespace binding_detail;
    const TextRule rule{maxChars};
    return {id,
            [member, id, maxChars](const Values& v, QWidget& d) {
                SetLimitedEditText(d, id, v.*member, maxChars);
            },
            Check(rule, id),
            [member, id](const QWidget& d, Values& v) { v.*member = EditText(d, id); },
            CopyOf(member)};
}

// An edit holding a duration as its text ("-01:30:00"), in tenths in the member.
template <class Values>
Binding<Values> BindDuration(int32_t Values::*member, int id, int maxChars) {
    using namespace binding_detail;
    const DurationRule rule{maxChars};
    return {id,
            [member, id, rule](const Values& v, QWidget& d) {
                SetLimitedEditText(d, id, rule.Text(v.*member), rule.maxChars);
            },
            Check(rule, id),
            [member, id, rule](const QWidget& d, Values& v) {
                if (const auto read = rule.Read(EditText(d, id)); read.value) {
                    v.*member = *read.value;
                }
            },
            CopyOf(member)};
}

// How the buttons of a radio group stand for a member's values: the button of a value (-1
// selects none) and the value of the selected button (-1 when none is).
struct RadioIndexing {
    int (*indexOf)(int64_t value);
    int64_t (*valueOf)(int index);
};
// The member holds the selected index itself.
inline constexpr RadioIndexing kValueIsIndex{[](int64_t value) { return static_cast<int>(value); },
                                             [](int index) { return static_cast<int64_t>(index); }};

// Radio buttons that make one group, in index order; the member holds what `indexing` makes of
// the selected index, by default the index, or -1 with none selected. The first load ties the
// buttons into their group, so that the groups of one dialog stay apart.
template <class Values, class Member>
Binding<Values> BindRadioGroup(Member Values::*member, std::initializer_list<int> buttons,
                               RadioIndexing indexing = kValueIsIndex) {
    using namespace binding_detail;
    const std::vector<int> ids(buttons);
    return {ids.front(),
            [member, ids, indexing](const Values& v, QWidget& d) {
                SelectRadio(d, ids, indexing.indexOf(static_cast<int64_t>(v.*member)));
            },
            {},
            [member, ids, indexing](const QWidget& d, Values& v) {
                v.*member = static_cast<Member>(indexing.valueOf(SelectedRadio(d, ids)));
            },
            CopyOf(member)};
}

// A drop-down list; the member holds the selected index, or -1 with none selected.
template <class Values, class Member>
Binding<Values> BindComboSelection(Member Values::*member, int id) {
    using namespace binding_detail;
    return {id,
            [member, id](const Values& v, QWidget& d) {
                SetComboSelection(d, id, static_cast<int>(v.*member));
            },
            {},
            [member, id](const QWidget& d, Values& v) {
                v.*member = static_cast<Member>(ComboSelection(d, id));
            },
            CopyOf(member)};
}

}  // namespace dialtally
