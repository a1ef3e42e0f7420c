// The workbook the application writer CLS_MOUSIKOMI0CV writes for each case folder under cases/.
#include "applications/0cv/CLS_MOUSIKOMI0CV.h"

#include "applications/0cv/CLS_MOUSIKOMI0CVHENSYU.h"
#include "tests/support/ApplicationWriterCases.h"

namespace {

using ZeroCvWriterCases = ApplicationWriterCases<plenora::CLS_MOUSIKOMI0CVHENSYU>;

TEST_P(ZeroCvWriterCases, outputWorkbookMatchesTheExpectedDump) { expectTheCase<plenora::CLS_MOUSIKOMI0CV>(); }

PLENORA_WRITER_CASES(ZeroCvWriterCases);

} // namespace
