#pragma once

#include <QWidget>
#include <optional>

#include "dialogkit/bindings.h"
#include "dialogkit/control.h"
#include "platform/qt/dialog_template.h"

namespace dialtally {

// A page of a property sheet, built from its template; the template's caption is its tab text.
// The sheet moves the page's working copy into the controls when the page is first shown
// (Load), checks and takes the controls back when the user leaves the page and at OK
// (Validate, Save), and hands the working copy to the page's owner after OK (Commit).
class PropertyPage : public QWidget, public ControlsByNumber<PropertyPage> {
    Q_OBJECT
  public:
    explicit PropertyPage(const DialogTemplate& layout);

    QString TabText() const { return tabText_; }

    virtual void Load() = 0;
    virtual std::optional<InvalidEntry> Validate() const = 0;
    virtual void Save() = 0;
    virtual void Commit() = 0;

    // After the first Load: where the page applies its enabling rules from its working copy.
    virtual void OnInitDialog() {}
    // Each time the page becomes the active page.
    virtual void OnSetActive() {}

  private:
    QString tabText_;
};

// A page whose working copy is a plain record exchanged through a binding table. The page
// copies the owner's record when it is made and gives back only the members its table binds,
// so the pages of one sheet may share a record, each with its own part.
template <class Values>
class BoundPage : public PropertyPage {
  public:
    BoundPage(const DialogTemplate& layout, const Bindings<Values>& bindings, Values& owner)
        : PropertyPage(layout), bindings_(bindings), owner_(owner), working_(owner) {}

    void Load() override { bindings_.Load(working_, *this); }
    std::optional<InvalidEntry> Validate() const override { return bindings_.Validate(*this); }
    void Save() override { bindings_.Save(*this, working_); }
    void Commit() override { bindings_.Copy(working_, owner_); }

  protected:
    Values& Working() { return working_; }
    const Values& Working() const { return working_; }

  private:
    const Bindings<Values>& bindings_;
    Values& owner_;
    Values working_;
};

}  // namespace dialtally
