// The workbook the application writer CLS_MOUSIKOMIDI writes for each case folder under cases/.
#include "applications/DI/CLS_MOUSIKOMIDI.h"

#include "applications/DI/CLS_MOUSIKOMIDIHENSYU.h"
#include "tests/support/ApplicationWriterCases.h"

namespace {

using DIWriterCases = ApplicationWriterCases<plenora::CLS_MOUSIKOMIDIHENSYU>;

TEST_P(DIWriterCases, outputWorkbookMatchesTheExpectedDump) { expectTheCase<plenora::CLS_MOUSIKOMIDI>(); }

PLENORA_WRITER_CASES(DIWriterCases);

} // namespace
