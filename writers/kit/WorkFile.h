#pragma once

#include <QString>

#include <functional>

namespace platform::excel {
class Application;
class Workbook;
} // namespace platform::excel

// The work file: the workbook a writer's run leaves under OTHER for the
// print and the export (writers/output), saved with the workbook password.
//
//   return kit::makeWorkFile(session().folders.g_OtherDir + u"/申込書.xlsx"_s, "the ITP application",
//                            [&](excel::Application &app, const QString &name) {
//                                return ZOVFunc_TransMousikomi(app, name, bag);
//                            });
namespace plenora::kit {

// Saves `book` as the work file `path` with the workbook password as its
// password to open; a new work file is its owner's alone, a replaced one keeps
// its owner, group and mode. Raises ExcelError.
void saveWorkFile(platform::excel::Workbook &book, const QString &path);

// Builds a work file from nothing: a new application with alerts off and a
// new workbook, into which `fill` (the application, the workbook's name)
// puts the sheets; when it answers true, the blank "Sheet*" sheets are
// deleted, the first sheet is selected and the workbook is saved as `path`
// (saveWorkFile). The application is quit on every way out (a fill that quit
// it already is not quit again). False, logged with `what`, when `fill`
// answers false or anything raises; a previous work file then stays as it was.
bool makeWorkFile(const QString &path, const char *what,
                  const std::function<bool(platform::excel::Application &, const QString &)> &fill);

} // namespace plenora::kit
