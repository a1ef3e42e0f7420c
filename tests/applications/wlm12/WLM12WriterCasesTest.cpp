// The workbook the application writer CLS_MOUSIKOMIWLM12 writes for each case folder under cases/.
#include "applications/wlm12/CLS_MOUSIKOMIWLM12.h"

#include "applications/wlm12/CLS_MOUSIKOMIWLM12HENSYU.h"
#include "tests/support/ApplicationWriterCases.h"

namespace {

using WLM12WriterCases = ApplicationWriterCases<plenora::CLS_MOUSIKOMIWLM12HENSYU>;

TEST_P(WLM12WriterCases, outputWorkbookMatchesTheExpectedDump) { expectTheCase<plenora::CLS_MOUSIKOMIWLM12>(); }

PLENORA_WRITER_CASES(WLM12WriterCases);

} // namespace
