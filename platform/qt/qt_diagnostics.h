#pragma once

#include <QLoggingCategory>

#include "platform/diagnostics.h"

namespace dialtally {

// The diagnostic topics as Qt logging categories, silent unless a rule switches them on:
//   QT_LOGGING_RULES="dialtally.carrier=true;dialtally.instance=true"
// or "dialtally.*=true" for all of them.
Q_DECLARE_LOGGING_CATEGORY(lcCarrier)
Q_DECLARE_LOGGING_CATEGORY(lcPppd)
Q_DECLARE_LOGGING_CATEGORY(lcSave)
Q_DECLARE_LOGGING_CATEGORY(lcInstance)
Q_DECLARE_LOGGING_CATEGORY(lcNotify)
Q_DECLARE_LOGGING_CATEGORY(lcDisplay)

const QLoggingCategory& CategoryOf(DiagnosticTopic topic);

// The log of the Qt-free code, written into those categories.
class QtDiagnostics final : public Diagnostics {
  public:
    bool Enabled(DiagnosticTopic topic) const override;
    void Write(DiagnosticTopic topic, std::string_view line) override;
};

}  // namespace dialtally
