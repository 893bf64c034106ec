// The desktop opener as the program runs it: the helper's verdict arrives after Open has returned.

#include <gtest/gtest.h>

#include <QTest>
#include <QUrl>

#include "tests/support/temp_folder.h"
#include "tests/window/window_fixture.h"
#include "window/window_services.h"

namespace balka {

namespace {

// A helper that fails as xdg-open does (no such file, no program, the program failed), or cannot be
// started at all: each is a failure told after the call, which itself took the file.
TEST(SystemDesktopOpenerTest, AHelperThatFailsIsToldLater) {
    EnsureApplication();
    const TempFolder folder;
    const QUrl page = QUrl::fromLocalFile(QString::fromStdString((folder.Path() / "report.html").string()));
    struct Case {
        const char* Name;
        QStringList Helper;
    };
    const Case cases[] = {
        {"no such file", {"sh", "-c", "exit 2"}},
        {"no program", {"sh", "-c", "exit 3"}},
        {"the program failed", {"sh", "-c", "exit 4"}},
        {"no helper", {(folder.Path() / "no-such-helper").string().c_str()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SystemDesktopOpener opener(c.Helper);
        int failures = 0;
        EXPECT_TRUE(opener.Open(page, [&failures] { ++failures; }));
        EXPECT_TRUE(QTest::qWaitFor([&failures] { return failures > 0; }));
        EXPECT_EQ(failures, 1);
    }
}

}  // namespace

}  // namespace balka
