#include "dialup/dun_list_dialog.h"

#include <QListWidget>
#include <algorithm>

#include "dialup/dun_list_dialog_ids.h"
#include "dialup/dun_list_dialog_layout.h"
#include "dialup/entry_enumeration.h"
#include "platform/qt/qt_text.h"

namespace dialtally {

using namespace dun_list_dialog;

CDunListDlg::CDunListDlg(QWidget* parent, EntryDirectory& entries, MessageBoxes& boxes)
    : KitDialog(parent, Layout()), boxes_(boxes) {
    QStringList names;
    for (const std::string& name : EnumerateEntries(entries, boxes).value) {
        names.append(Qs(name));
    }
    // Alphabetical as a reader takes it: "home" and "Home" side by side, not capitals first.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    Control<QListWidget>(kEntries)->addItems(names);
}

std::optional<std::string> CDunListDlg::Run() {
    if (exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return selected_;
}

bool CDunListDlg::Exchange() {
    const QListWidgetItem* item = Control<QListWidget>(kEntries)->currentItem();
    if (item == nullptr || !item->isSelected()) {
        boxes_.Show("NO ITEM SELECTED", "Select An Entry In The Listbox\nOr Click Cancel",
                    BoxIcon::Exclamation);
        return false;
    }
    selected_ = Utf8(item->text());
    return true;
}

}  // namespace dialtally
