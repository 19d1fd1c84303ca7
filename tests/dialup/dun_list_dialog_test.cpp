// Dial-Up Networking Connections: the sorted entry list, the selection and its absence.
#include "dialup/dun_list_dialog.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <functional>

#include "dialup/dun_list_dialog_ids.h"
#include "dialup/remote_access_codes.h"
#include "tests/support/scripted_boxes.h"

namespace dialtally {
namespace {

using namespace dun_list_dialog;

class FixedEntries final : public EntryDirectory {
  public:
    RasResult<EntryCount> ListEntries(std::span<EntryName> records) override {
        if (error != DialError::None) {
            return RasResult<EntryCount>::Failed(error);
        }
        return FillEntryNames(names, records);
    }
    bool ErrorString(DialError, std::string&) const override { return false; }
    std::vector<std::string> names{"work", "Mobile", "Home", "home office"};
    DialError error = DialError::None;
};

void WhenOpen(QObject& dialog, std::function<void()> step) {
    QMetaObject::invokeMethod(&dialog, std::move(step), Qt::QueuedConnection);
}

QStringList Listed(const CDunListDlg& dialog) {
    QStringList texts;
    const auto* list = dialog.Control<QListWidget>(kEntries);
    for (int row = 0; row < list->count(); ++row) {
        texts.append(list->item(row)->text());
    }
    return texts;
}

TEST(DunListDialog, ListsTheEntriesInOrderAndAnswersTheSelectedOne) {
    FixedEntries entries;
    testing::ScriptedBoxes boxes;
    CDunListDlg dialog(nullptr, entries, boxes);
    EXPECT_EQ(dialog.windowTitle(), "Dial-Up Networking Connections");
    EXPECT_EQ(Listed(dialog), (QStringList{"Home", "home office", "Mobile", "work"}));
    WhenOpen(dialog, [&dialog] {
        dialog.Control<QPushButton>(kOk)->click();  // nothing selected yet
        EXPECT_TRUE(dialog.isVisible());
        dialog.Control<QListWidget>(kEntries)->setCurrentRow(2);
        dialog.Control<QPushButton>(kOk)->click();
    });
    EXPECT_EQ(dialog.Run(), std::optional<std::string>("Mobile"));
    EXPECT_EQ(boxes.captions, std::vector<std::string>{"NO ITEM SELECTED"});
    EXPECT_EQ(boxes.texts.front(), "Select An Entry In The Listbox\nOr Click Cancel");
    EXPECT_EQ(boxes.icons.front(), BoxIcon::Exclamation);

    CDunListDlg cancelled(nullptr, entries, boxes);
    WhenOpen(cancelled, [&cancelled] {
        cancelled.Control<QListWidget>(kEntries)->setCurrentRow(0);
        cancelled.Control<QPushButton>(kCancel)->click();
    });
    EXPECT_EQ(cancelled.Run(), std::nullopt);
}

TEST(DunListDialog, AnEntryListThatCannotBeReadLeavesTheListEmpty) {
    FixedEntries entries;
    entries.error = DialError::DeviceError;
    testing::ScriptedBoxes boxes;
    CDunListDlg dialog(nullptr, entries, boxes);
    EXPECT_TRUE(Listed(dialog).isEmpty());
    EXPECT_EQ(boxes.captions, std::vector<std::string>{"RAS Error"});
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Undefined RasEnumEntries Error."});
}

}  // namespace
}  // namespace dialtally
