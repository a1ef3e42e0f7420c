// The workbook the application writer CLS_MOUSIKOMILTTP writes for each case folder under cases/.
#include "applications/lttp/CLS_MOUSIKOMILTTP.h"

#include "applications/lttp/CLS_MOUSIKOMILTTPHENSYU.h"
#include "tests/support/ApplicationWriterCases.h"

namespace {

using LTTPWriterCases = ApplicationWriterCases<plenora::CLS_MOUSIKOMILTTPHENSYU>;

TEST_P(LTTPWriterCases, outputWorkbookMatchesTheExpectedDump) { expectTheCase<plenora::CLS_MOUSIKOMILTTP>(); }

PLENORA_WRITER_CASES(LTTPWriterCases);

} // namespace
