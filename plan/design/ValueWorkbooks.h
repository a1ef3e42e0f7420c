#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

namespace plenora {

// The value workbooks "推移情報(年)" and "推移情報(月)": spreadsheet workbooks
// outside the system that read the design's tool id and product group from
// PLENORAINFO.ini and compute the values themselves. The coverage screen hands
// them that file and starts the spreadsheet program with the workbook; a
// workbook that is already open is only brought forward, never started twice.
//
//   ValueWorkbooks &books = ...;           // the program-wide instance
//   if (books.bringToFront("推移情報(年)")) return;
//   ...gate, quiet recalculation...
//   ValueWorkbooks::F_SetPlenoraInfoINIFile(toolId, bunya);
//   books.start("推移情報(年)");
//
// Processes go through the process seam, the bringing forward through the
// window seam of platform/ui; messages through the message-box seam.
class ValueWorkbooks
{
public:
    // True when the workbook `strFileName` is open: this program started it
    // and its program still runs, or the window seam finds a process of this
    // user whose command line names it (started by an earlier run or by hand).
    // It is then asked to come to the front. False when it is not open.
    bool bringToFront(const QString &strFileName);

    // "<template folder>/<strFileName>.xlsx", or the file name alone when the
    // template folder is not known.
    static QString documentPath(const QString &strFileName);

    // Starts the spreadsheet program (path of category "Excel") with
    // "<template folder>/<strFileName>.xlsx" opened as a new workbook made from
    // it (the template is neither changed nor locked) and does not wait. No
    // program path: nothing, no message. No template folder, or no such
    // workbook in it: "ファイルは存在しません" (critical, "ファイルエラー"). A
    // program that cannot start, or ends at once with an error:
    // "EXCELを起動できませんでした。" (critical, "EXCELエラー").
    void start(const QString &strFileName);

    // Rewrites PLENORAINFO.ini (path of category "PlenoraInfoINIFile") with
    // exactly two lines, each ended by CR LF: "TOOLID   :" + tool id and
    // "BUNYA    :" + product group, in CP932. Only when the path is known and the file
    // exists; the old content is replaced as a whole (the file is never left
    // half written) and the file keeps its owner, group and mode. A link or
    // another non-regular file in its place is not written through: the user
    // is told, naming the file. Other failures are silent to the user.
    static void F_SetPlenoraInfoINIFile(const QString &toolId, const QString &bunya);

    // The two lines of PLENORAINFO.ini as bytes of the system code page
    // (CP932). Throws platform::text::TextError for a text it cannot carry.
    static QByteArray plenoraInfoContent(const QString &toolId, const QString &bunya);

private:
    struct Started
    {
        qint64 pid = 0;
        QString document;
    };
    // The last start of each workbook by its name.
    QHash<QString, Started> m_started;
};

} // namespace plenora
