/*
 * Routes diagnostic lines to Qt's logging categories, one for each topic, so that Qt's logging
 * rules switch them on and off. Enabled and Write both find their category through CategoryOf.
 */
#include "platform/qt/qt_diagnostics.h"

namespace dialtally {

// Debug messages of categories whose default threshold is info: off until a rule says true.
Q_LOGGING_CATEGORY(lcCarrier, "dialtally.carrier", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPppd, "dialtally.pppd", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSave, "dialtally.save", QtInfoMsg)
Q_LOGGING_CATEGORY(lcInstance, "dialtally.instance", QtInfoMsg)
Q_LOGGING_CATEGORY(lcNotify, "dialtally.notify", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDisplay, "dialtally.display", QtInfoMsg)

const QLoggingCategory& CategoryOf(DiagnosticTopic topic) {
    switch (topic) {
        case DiagnosticTopic::Carrier:
            return lcCarrier();
        case DiagnosticTopic::Pppd:
            return lcPppd();
        case DiagnosticTopic::Save:
            return lcSave();
        case DiagnosticTopic::Instance:
            return lcInstance();
        case DiagnosticTopic::Notify:
            return lcNotify();
        case DiagnosticTopic::Display:
            break;
    }
    // Display leaves the switch to end here, which also gives a value outside the enumeration a
    // category.
    return lcDisplay();
}

bool QtDiagnostics::Enabled(DiagnosticTopic topic) const {
    return CategoryOf(topic).isDebugEnabled();
}

void QtDiagnostics::Write(DiagnosticTopic topic, std::string_view line) {
    // noquote() keeps QDebug from wrapping the line in quotes and escaping it. The size is passed
    // because a string_view need not end in NUL.
    QMessageLogger().debug(CategoryOf(topic)).noquote()
        << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
}

}  // namespace dialtally
