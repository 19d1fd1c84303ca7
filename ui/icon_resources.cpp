#include "ui/icon_resources.h"

#include <QIcon>

#include "platform/qt/dialog_template.h"

namespace dialtally {

int IconResource(IconKind kind) {
    switch (kind) {
        case IconKind::PrimeOff:
            return 3000;
        case IconKind::PrimeOn:
            return 3001;
        case IconKind::Warning:
            return 3002;
        case IconKind::Plain:
            break;
    }
    return 4002;
}

QIcon ProgramIcon() {
    return QIcon(ResourceImage(IconResource(IconKind::Plain)));
}

}  // namespace dialtally
