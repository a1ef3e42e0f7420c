// An output whose template is not in the installation, or cannot be read, names the
// template file in its failure box, in place of asking the user to check the entries.
#include "writers/kit/TemplateRun.h"
#include "writers/output/WorkFileOutput.h"

#include "platform/excel/Application.h"
#include "platform/excel/testing/HostilePackages.h"
#include "platform/print/OutputFailure.h"
#include "platform/ui/Seams.h"
#include "platform/ui/testing/ScriptedMessageBox.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::print::OutputFailure;

TEST(WorkFileOutput, aMissingOrUnreadableTemplateIsNamedInTheFailureBox)
{
    platform::ui::doubles::ScriptedMessageBox boxes;
    platform::ui::ScopedSeam<platform::ui::MessageBox> guard(boxes);
    QTemporaryDir dir;
    plenora::kit::OutputTexts texts;
    texts.failed = QStringLiteral("帳票の出力に失敗しました。");
    texts.failedTitle = QStringLiteral("帳票出力エラー");
    // What a writer does: the run's error is logged and the build answers False.
    const auto build = [&] {
        try {
            platform::excel::Application app;
            plenora::kit::TemplateRun run(app, dir.path(), QStringLiteral("取扱者報告書.xlt"));
            return true;
        } catch (const std::exception &) {
            return false;
        }
    };
    const QString work = dir.filePath(QStringLiteral("申込書.xlsx"));
    plenora::kit::printWorkFiles(nullptr, {{work, build, QString()}}, texts, false);
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.last().text, texts.failed + u'\n' + platform::print::describe(OutputFailure::TemplateMissing)
                                     + u'\n' + dir.path() + QStringLiteral("/取扱者報告書.xltx"));
    EXPECT_EQ(boxes.last().title, texts.failedTitle);

    // A template that would cost too much to hold (anyone of a group-shared
    // installation may write TEMPLATE) is refused at once and named.
    {
        QFile hostile(dir.filePath(QStringLiteral("取扱者報告書.xltx")));
        ASSERT_TRUE(hostile.open(QIODevice::WriteOnly));
        hostile.write(platform::excel::testing::hostilePackages().front().make());
    }
    plenora::kit::printWorkFiles(nullptr, {{work, build, QString()}}, texts, false);
    ASSERT_EQ(boxes.count(), 2u);
    EXPECT_EQ(boxes.last().text.toStdString(),
              (texts.failed + u'\n' + platform::print::describe(OutputFailure::TemplateUnreadable) + u'\n' + dir.path()
               + QStringLiteral("/取扱者報告書.xltx"))
                  .toStdString());

    // The next output that fails for another reason is not told the same.
    plenora::kit::printWorkFiles(nullptr, {{work, [] { return false; }, QString()}}, texts, false);
    EXPECT_EQ(boxes.last().text, texts.failed + u'\n' + platform::print::describe(OutputFailure::BuildFailed));
}

} // namespace
