#include "dialogkit/property_sheet.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>

#include "core/page_sound.h"
#include "dialogkit/property_page.h"
#include "platform/qt/dialog_font.h"
#include "platform/qt/dialog_units.h"

namespace dialtally {

using namespace property_sheet;

namespace {
// The sheet's buttons and margins, in dialog units.
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kMargin = 7;
constexpr int kGap = 4;
}  // namespace

PropertySheet::PropertySheet(QWidget* parent, SheetOptions options, PageSoundGate& pageSound,
                             MessageBoxes& boxes, SheetHooks hooks)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      options_(std::move(options)),
      pageSound_(pageSound),
      boxes_(boxes),
      hooks_(std::move(hooks)),
      tabs_(new QTabBar(this)),
      stack_(new QStackedWidget(this)) {
    setFont(DialogFont());
    setWindowTitle(options_.caption);
    const DialogUnits units(font());
    stack_->setFrameShape(QFrame::StyledPanel);
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(units.X(kMargin), units.Y(kMargin), units.X(kMargin),
                               units.Y(kMargin));
    layout->setSpacing(0);
    layout->addWidget(tabs_);
    layout->addWidget(stack_);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(units.X(kGap));
    buttons->addStretch();
    auto* ok = AddButton(kOk, QStringLiteral("OK"));
    auto* cancel = AddButton(kCancel, QStringLiteral("Cancel"));
    apply_ = AddButton(kApply, QStringLiteral("&Apply"));
    auto* help = AddButton(kHelp, QStringLiteral("Help"));
    for (QPushButton* button : {ok, cancel, apply_, help}) {
        buttons->addWidget(button);
    }
    layout->addSpacing(units.Y(kGap));
    layout->addLayout(buttons);
    ok->setDefault(true);
    apply_->setEnabled(false);
    connect(ok, &QPushButton::clicked, this, &PropertySheet::accept);
    connect(cancel, &QPushButton::clicked, this, &PropertySheet::reject);
    connect(apply_, &QPushButton::clicked, this, [this] {
        if (applyClicked_) {
            applyClicked_();
        }
    });
    connect(help, &QPushButton::clicked, this, [this] {
        if (hooks_.help) {
            hooks_.help(options_.helpTopic);
        }
    });
    connect(tabs_, &QTabBar::currentChanged, this, &PropertySheet::TurnTo);
    // The keys that turn the pages of every sheet of the platform, either way round.
    const auto turnBy = [this](int step) {
        const int count = static_cast<int>(pages_.size());
        if (active_ >= 0) {
            TurnTo((active_ + step + count) % count);
        }
    };
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [turnBy] { turnBy(1); });
    }
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                     QKeySequence(Qt::CTRL | Qt::Key_PageUp)}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [turnBy] { turnBy(-1); });
    }
}

QPushButton* PropertySheet::AddButton(int id, const QString& text) {
    const DialogUnits units(font());
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::number(id));
    button->setAutoDefault(false);
    button->setFixedSize(units.X(kButtonWidth), units.Y(kButtonHeight));
    return button;
}

void PropertySheet::AddPage(PropertyPage* page) {
    pages_.push_back(page);
    loaded_.push_back(false);
    stack_->addWidget(page);
    const QSignalBlocker quiet(tabs_);
    tabs_->addTab(page->TabText());
}

void PropertySheet::UseApplyButton(const QString& text, bool enabled,
                                   std::function<void()> clicked) {
    apply_->setText(text);
    apply_->setEnabled(enabled);
    applyClicked_ = std::move(clicked);
}

int PropertySheet::Exec() {
    if (hooks_.beforeOpen) {
        hooks_.beforeOpen();
    }
    const int result = exec();
    if (hooks_.afterClose) {
        hooks_.afterClose();
    }
    return result;
}

void PropertySheet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous() || active_ >= 0 || pages_.empty()) {
        return;
    }
    pageSound_.SheetStarted();
    const int count = static_cast<int>(pages_.size());
    Enter(options_.startPage >= 0 && options_.startPage < count ? options_.startPage : 0);
}

void PropertySheet::Enter(int index) {
    PropertyPage* page = Page(index);
    const auto slot = static_cast<size_t>(index);
    if (!loaded_[slot]) {
        page->Load();
        page->OnInitDialog();
        loaded_[slot] = true;
    }
    {
        const QSignalBlocker quiet(tabs_);
        tabs_->setCurrentIndex(index);
    }
    stack_->setCurrentWidget(page);
    active_ = index;
    page->OnSetActive();
    FocusFirstControl(*page);
    emit PageActivated(index);
    pageSound_.PageShown();
}

void PropertySheet::FocusFirstControl(QWidget& page) {
    // As on the sheets users know, the keyboard starts at the page's first control.
    for (QWidget* w = page.nextInFocusChain(); w != &page; w = w->nextInFocusChain()) {
        if (page.isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) != 0 && w->isEnabled() &&
            w->isVisibleTo(&page)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool PropertySheet::Leave() {
    PropertyPage* page = Page(active_);
    if (const std::optional<InvalidEntry> invalid = page->Validate()) {
        ShowInvalidEntry(*page, *invalid, boxes_);
        return false;
    }
    page->Save();
    pageSound_.PageHidden();
    return true;
}

bool PropertySheet::TurnTo(int index) {
    if (index == active_) {
        return true;
    }
    if (active_ >= 0 && !Leave()) {
        const QSignalBlocker quiet(tabs_);
        tabs_->setCurrentIndex(active_);
        return false;
    }
    Enter(index);
    return true;
}

void PropertySheet::accept() {
    if (active_ >= 0 && !Leave()) {
        return;
    }
    for (PropertyPage* page : pages_) {
        page->Commit();
    }
    QDialog::accept();
}

}  // namespace dialtally
