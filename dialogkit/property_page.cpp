#include "dialogkit/property_page.h"

#include "platform/qt/qt_text.h"

namespace dialtally {

PropertyPage::PropertyPage(const DialogTemplate& layout) : tabText_(Qs(layout.caption)) {
    BuildDialog(*this, layout);
    // The caption names the tab; the page itself is no window.
    setWindowTitle({});
}

}  // namespace dialtally
