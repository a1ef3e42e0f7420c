// The workbook the application writer CLS_MOUSIKOMICIS writes for each case folder under cases/.
#include "applications/cis/CLS_MOUSIKOMICIS.h"

#include "applications/cis/CLS_MOUSIKOMICISHENSYU.h"
#include "tests/support/ApplicationWriterCases.h"

namespace {

using CISWriterCases = ApplicationWriterCases<plenora::CLS_MOUSIKOMICISHENSYU>;

TEST_P(CISWriterCases, outputWorkbookMatchesTheExpectedDump) { expectTheCase<plenora::CLS_MOUSIKOMICIS>(); }

PLENORA_WRITER_CASES(CISWriterCases);

} // namespace
