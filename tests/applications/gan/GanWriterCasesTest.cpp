// The workbook the application writer CLS_MOUSIKOMIGAN writes for each case folder under cases/.
#include "applications/gan/CLS_MOUSIKOMIGAN.h"

#include "applications/gan/CLS_MOUSIKOMIHENSYUGAN.h"
#include "tests/support/ApplicationWriterCases.h"

namespace {

using GanWriterCases = ApplicationWriterCases<plenora::CLS_MOUSIKOMIHENSYUGAN>;

TEST_P(GanWriterCases, outputWorkbookMatchesTheExpectedDump) { expectTheCase<plenora::CLS_MOUSIKOMIGAN>(); }

PLENORA_WRITER_CASES(GanWriterCases);

} // namespace
