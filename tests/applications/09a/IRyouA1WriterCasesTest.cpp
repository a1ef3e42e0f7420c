// The workbook the application writer CLS_MOUSIKOMIIRYOUA1 writes for each case folder under cases/.
#include "applications/09a/CLS_MOUSIKOMIIRYOUA1.h"

#include "applications/09a/CLS_MOUSIKOMIIRYOUA1HENSYU.h"
#include "tests/support/ApplicationWriterCases.h"

namespace {

using IRyouA1WriterCases = ApplicationWriterCases<plenora::CLS_MOUSIKOMIIRYOUA1HENSYU>;

TEST_P(IRyouA1WriterCases, outputWorkbookMatchesTheExpectedDump) { expectTheCase<plenora::CLS_MOUSIKOMIIRYOUA1>(); }

PLENORA_WRITER_CASES(IRyouA1WriterCases);

} // namespace
