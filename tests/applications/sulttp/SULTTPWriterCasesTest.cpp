// The workbook the application writer CLS_MOUSIKOMISULTTP writes for each case folder under cases/.
#include "applications/sulttp/CLS_MOUSIKOMISULTTP.h"

#include "applications/sulttp/CLS_MOUSIKOMISULTTPHENSYU.h"
#include "tests/support/ApplicationWriterCases.h"

namespace {

using SULTTPWriterCases = ApplicationWriterCases<plenora::CLS_MOUSIKOMISULTTPHENSYU>;

TEST_P(SULTTPWriterCases, outputWorkbookMatchesTheExpectedDump) { expectTheCase<plenora::CLS_MOUSIKOMISULTTP>(); }

PLENORA_WRITER_CASES(SULTTPWriterCases);

} // namespace
