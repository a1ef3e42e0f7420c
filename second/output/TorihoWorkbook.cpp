/*
 * Builds the handling report's work file by giving makeWorkFile a callback in which the report
 * writes its own sheet.
 */
#include "second/output/TorihoWorkbook.h"

#include "second/core/CLS_TORIHO.h"
#include "second/core/QuorinSession.h"

#include "writers/kit/WorkFile.h"

namespace quorin {

QString torihoWorkFile() { return session().g_OtherPath + QStringLiteral("/一括契約取扱者報告書.xlsx"); }

bool MakeTorihoWorkbook(const CLS_TORIHO &report)
{
    // The callback holds the report by reference, so the report must outlive the build.
    return plenora::kit::makeWorkFile(torihoWorkFile(), "the handling-report work file",
                                      [&report](platform::excel::Application &app, const QString &name) {
                                          return report.MakeExcelToriho(app, name);
                                      });
}

} // namespace quorin
