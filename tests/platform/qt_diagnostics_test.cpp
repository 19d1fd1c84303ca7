/*
 * Checks that lines written through QtDiagnostics reach Qt's logging under the category of their
 * topic, and only while a filter rule switches that category on. The fixture puts its own message
 * handler in place, a test sets rules and triggers messages, and then compares what the handler
 * kept. Handler and filter rules are global to the process, so both are put back after each test.
 */
#include "platform/qt/qt_diagnostics.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QLoggingCategory>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "platform/qt/single_instance.h"

namespace dialtally {
namespace {

struct Message {
    std::string category;
    std::string text;
};

// Qt's handler is a plain function without a context pointer, so it finds the running test's
// vector here. Non-null also means that SetUp installed the handler.
std::vector<Message>* received = nullptr;

void Keep(QtMsgType, const QMessageLogContext& context, const QString& text) {
    // The category may be null, and a std::string must not be made from a null pointer.
    received->push_back({context.category != nullptr ? context.category : "", text.toStdString()});
}

// Catches what reaches Qt's message handler under the given rules, as QT_LOGGING_RULES sets them.
class DiagnosticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!qEnvironmentVariableIsEmpty("QT_LOGGING_RULES")) {
            GTEST_SKIP() << "QT_LOGGING_RULES of the caller would decide these cases";
        }
        received = &messages_;
        before_ = qInstallMessageHandler(Keep);
    }
    void TearDown() override {
        // TearDown also runs after a skip in SetUp, when before_ was never filled and there is no
        // handler to take back.
        if (received != nullptr) {
            qInstallMessageHandler(before_);
            QLoggingCategory::setFilterRules(QString());
            received = nullptr;
        }
    }

    std::vector<Message> messages_;
    QtMessageHandler before_ = nullptr;
};

TEST_F(DiagnosticsTest, ATopicIsSilentUntilARuleSwitchesItOn) {
    QtDiagnostics log;
    EXPECT_FALSE(log.Enabled(DiagnosticTopic::Save));
    log.Write(DiagnosticTopic::Save, "wrote dialtally.INI");
    EXPECT_TRUE(messages_.empty());

    QLoggingCategory::setFilterRules(QStringLiteral("dialtally.save=true"));
    EXPECT_TRUE(log.Enabled(DiagnosticTopic::Save));
    EXPECT_FALSE(log.Enabled(DiagnosticTopic::Carrier));
    log.Write(DiagnosticTopic::Save, "wrote dialtally.INI");
    log.Write(DiagnosticTopic::Carrier, "carrier on");
    // Of the three writes only the second counts: the first came before the rule, the third went
    // to a topic that is still off.
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].category, "dialtally.save");
    EXPECT_EQ(messages_[0].text, "wrote dialtally.INI");
}

TEST_F(DiagnosticsTest, EveryTopicHasItsOwnCategory) {
    QLoggingCategory::setFilterRules(QStringLiteral("dialtally.*=true"));
    QtDiagnostics log;
    const std::pair<DiagnosticTopic, const char*> topics[] = {
        {DiagnosticTopic::Carrier, "dialtally.carrier"},
        {DiagnosticTopic::Pppd, "dialtally.pppd"},
        {DiagnosticTopic::Save, "dialtally.save"},
        {DiagnosticTopic::Instance, "dialtally.instance"},
        {DiagnosticTopic::Notify, "dialtally.notify"},
        {DiagnosticTopic::Display, "dialtally.display"},
    };
    for (const auto& [topic, category] : topics) {
        log.Write(topic, "line");
    }
    ASSERT_EQ(messages_.size(), std::size(topics));
    for (std::size_t i = 0; i < std::size(topics); ++i) {
        EXPECT_EQ(messages_[i].category, topics[i].second);
    }
}

TEST_F(DiagnosticsTest, TheOneMeterRuleSaysWhatItDecided) {
    QLoggingCategory::setFilterRules(QStringLiteral("dialtally.instance=true"));
    QTemporaryDir dir;
    SingleInstance first(dir.path().toStdString());
    ASSERT_EQ(first.Take(SingleInstance::Request::Restore), SingleInstance::Claim::First);
    QTemporaryDir open;
    ::chmod(open.path().toLocal8Bit().constData(), 0755);
    SingleInstance refused(open.path().toStdString());
    ASSERT_EQ(refused.Take(SingleInstance::Request::Restore), SingleInstance::Claim::Refused);
    // Each Take is expected to log one line, so the size is asserted before the two are read by
    // index.
    ASSERT_EQ(messages_.size(), 2u);
    EXPECT_EQ(messages_[0].category, "dialtally.instance");
    EXPECT_NE(messages_[0].text.find("this start is the meter"), std::string::npos);
    EXPECT_NE(messages_[1].text.find("refused: The directory " + open.path().toStdString()),
              std::string::npos)
        << messages_[1].text;
}

}  // namespace
}  // namespace dialtally
