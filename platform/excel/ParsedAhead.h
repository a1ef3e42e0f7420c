#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace platform::excel {

class Workbook;

// Workbook files read and parsed on a thread of their own before a run asks
// for them: a screen that will soon make a workbook from templates (the
// report selection, as it opens) hands their paths over, and the run's
// Workbooks::Open of each then copies the parsed workbook instead of parsing
// the file (a template's parse is most of its opening):
//
//   parseAhead({folder + "/設計書_表紙.xlsx", folder + "/意向把握確認.xlsx"});
//   ... Workbooks().Open(folder + "/設計書_表紙.xls")   // copies the parsed one
//   finishParsingAhead();                                // the screen's close
//
// A parsed workbook serves an opening only when the file's bytes are the
// bytes it was parsed from (a file changed since is parsed again, by the
// opening), and only files without a password to open are parsed. An opening
// of a file whose parse is under way waits for it. What is parsed is kept
// for the process's later openings. A file that cannot be read or parsed is
// left to the opening, which reports its fault as before.
void parseAhead(const QStringList &paths);

// Waits until the parses handed over are done.
void finishParsingAhead();

// For Workbooks::Open: the workbook parsed from exactly `bytes` at
// `fullPath` (absolute) and whether the package is a template; null when
// there is none.
struct ParsedWorkbook
{
    QByteArray bytes;
    std::shared_ptr<const Workbook> book;
    bool isTemplate = false;
};
std::shared_ptr<const ParsedWorkbook> parsedAhead(const QString &fullPath, const QByteArray &bytes);

} // namespace platform::excel
