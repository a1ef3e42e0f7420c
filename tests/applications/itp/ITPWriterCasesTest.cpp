// The workbook the application writer CLS_MOUSIKOMIITP writes for each case folder under cases/.
#include "applications/itp/CLS_MOUSIKOMIITP.h"

#include "applications/itp/CLS_MOUSIKOMIITPHENSYU.h"
#include "tests/support/ApplicationWriterCases.h"

namespace {

using ITPWriterCases = ApplicationWriterCases<plenora::CLS_MOUSIKOMIITPHENSYU>;

TEST_P(ITPWriterCases, outputWorkbookMatchesTheExpectedDump) { expectTheCase<plenora::CLS_MOUSIKOMIITP>(); }

PLENORA_WRITER_CASES(ITPWriterCases);

} // namespace
