// The workbook the application writer CLS_MOUSIKOMISUW writes for each case folder under cases/.
#include "applications/suw/CLS_MOUSIKOMISUW.h"

#include "applications/suw/CLS_MOUSIKOMISUWHENSYU.h"
#include "tests/support/ApplicationWriterCases.h"

namespace {

using SUWWriterCases = ApplicationWriterCases<plenora::CLS_MOUSIKOMISUWHENSYU>;

TEST_P(SUWWriterCases, outputWorkbookMatchesTheExpectedDump) { expectTheCase<plenora::CLS_MOUSIKOMISUW>(); }

PLENORA_WRITER_CASES(SUWWriterCases);

} // namespace
