#pragma once

#include <QDate>
#include <QString>

#include <vector>

namespace platform::excel {
class Application;
}

// The example writer of the writers' kit, for whoever adds a writer: the
// notice of a contract's lines (ご案内) and the agent's copy (控).
// Reads only its bag; fills the template "kit-notice.xlt" of the Template
// folder; hands "ご案内" over after the first sheet and "控" after the last
// sheet of the caller's output workbook, both protected with the sheet
// password; the template is closed unsaved on every path. False, with the
// output workbook as it was and the application still running, when the
// template folder, the template or a step fails (kit::OnFailure::CloseOnly).
// The caller owns the application and saves the output workbook.
namespace plenora::example {

struct NoticeBag
{
    QString contractor;
    QDate issued;
    struct Line
    {
        QString product;
        qint64 premium = 0;
    };
    // At most five lines fit the table; the sixth and later are not printed.
    std::vector<Line> lines;
};

bool writeNotice(platform::excel::Application &app, const QString &targetName, const NoticeBag &bag,
                 const QString &sheetPassword);

} // namespace plenora::example
