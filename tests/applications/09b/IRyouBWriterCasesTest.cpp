// The workbook the application writer CLS_MOUSIKOMIIRYOUB writes for each case folder under cases/.
#include "applications/09b/CLS_MOUSIKOMIIRYOUB.h"

#include "applications/09b/CLS_MOUSIKOMIIRYOUBHENSYU.h"
#include "tests/support/ApplicationWriterCases.h"

namespace {

using IRyouBWriterCases = ApplicationWriterCases<plenora::CLS_MOUSIKOMIIRYOUBHENSYU>;

TEST_P(IRyouBWriterCases, outputWorkbookMatchesTheExpectedDump) { expectTheCase<plenora::CLS_MOUSIKOMIIRYOUB>(); }

PLENORA_WRITER_CASES(IRyouBWriterCases);

} // namespace
