// The window states that the launcher hands to an X Toolkit program, as the X server shows
// its window: xfontsel started normal, minimized and hidden.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/qt/posix_program_launcher.h"
#include "tests/platform/launched_programs.h"

namespace dialtally {
namespace {

using testing::Eventually;

std::string Output(const std::string& command) {
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
            text.append(buffer, got);
        }
        ::pclose(pipe);
    }
    return text;
}

TEST(WindowStates, AnXToolkitProgramOpensNormalIconicOrUnmapped) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X server";
    const struct {
        const char* name;  // the window's title, from the program's instance name
        ShowState show;
        const char* shown;  // in xwininfo, or for iconic in xprop's WM_HINTS
    } cases[] = {
        {"dialtally-normal", ShowState::Normal, "Map State: IsViewable"},
        {"dialtally-iconic", ShowState::Minimized, "Initial state is Iconic"},
        {"dialtally-hidden", ShowState::Hidden, "Map State: IsUnMapped"},
    };
    PosixProgramLauncher launcher;
    testing::StartedProcesses started;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LaunchOutcome outcome =
            launcher.StartProcess(std::string("xfontsel -name ") + c.name, c.show, std::nullopt);
        ASSERT_EQ(outcome.result, LaunchResult::Started);
        started.Keep(outcome.process.pid);
        const std::string probe = c.show == ShowState::Minimized
                                      ? std::string("xprop -name ") + c.name + " WM_HINTS"
                                      : std::string("xwininfo -name ") + c.name;
        std::string last;
        EXPECT_TRUE(Eventually([&] {
            last = Output(probe + " 2>/dev/null");
            return last.find(c.shown) != std::string::npos;
        })) << last;
    }
}

}  // namespace
}  // namespace dialtally
