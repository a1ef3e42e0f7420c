#include "shell/WorkbookLaunch.h"

#include "platform/ui/Seams.h"
#include "platform/ui/testing/RecordingCursors.h"

#include <gtest/gtest.h>

using namespace plenora;
using platform::ui::ScopedSeam;

namespace {

// Records what it is asked to start and whether the wait pointer was on then.
class WatchingLauncher final : public platform::ui::ProcessLauncher
{
public:
    explicit WatchingLauncher(const platform::ui::doubles::RecordingCursors &cursors, bool starts)
        : m_cursors(cursors)
        , m_starts(starts)
    {
    }
    std::optional<qint64> start(const QString &program, const QStringList &arguments, const QString &) override
    {
        program_ = program;
        arguments_ = arguments;
        waitingWhileStarting = m_cursors.depth() == 1;
        return m_starts ? std::optional<qint64>(4711) : std::nullopt;
    }
    bool isRunning(qint64) override { return false; }

    QString program_;
    QStringList arguments_;
    bool waitingWhileStarting = false;

private:
    const platform::ui::doubles::RecordingCursors &m_cursors;
    bool m_starts;
};

} // namespace

// The workbook itself, or a new workbook made from it; the wait pointer while
// the start is watched, and off again whatever the start gave.
TEST(WorkbookLaunch, startsTheWorkbookItselfOrANewCopyUnderTheWaitPointer)
{
    platform::ui::doubles::RecordingCursors cursors;
    ScopedSeam<platform::ui::Cursors> cursorSeam(cursors);
    for (const bool starts : {true, false}) {
        WatchingLauncher launcher(cursors, starts);
        ScopedSeam<platform::ui::ProcessLauncher> seam(launcher);
        const QString book = QStringLiteral("/inst/TEMPLATE/推移情報(年).xlsx");
        EXPECT_EQ(startWorkbook(QStringLiteral("/usr/bin/soffice"), book, WorkbookOpen::AsNewCopy).has_value(), starts);
        EXPECT_EQ(launcher.program_, QStringLiteral("/usr/bin/soffice"));
        EXPECT_EQ(launcher.arguments_, (QStringList{QStringLiteral("-n"), book}));
        EXPECT_TRUE(launcher.waitingWhileStarting);
        EXPECT_EQ(cursors.depth(), 0);

        startWorkbook(QStringLiteral("/usr/bin/soffice"), QStringLiteral("/inst/EXCEL/複数人_CT.xls"));
        EXPECT_EQ(launcher.arguments_, QStringList{QStringLiteral("/inst/EXCEL/複数人_CT.xls")});
    }
}
