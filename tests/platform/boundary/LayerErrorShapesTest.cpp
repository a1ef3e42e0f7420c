/*
 * Raises one error of each platform layer and reads it back through the common base class alone.
 * Each row of a table holds a throwing function and the texts expected from it. The parameterised
 * test runs that function inside a try block and compares message, reason and context. A further
 * layer is covered by adding a row.
 */
#include "platform/boundary/LayerError.h"

#include "platform/db/DbError.h"
#include "platform/excel/ExcelError.h"
#include "platform/fs/FsError.h"
#include "platform/ini/IniError.h"
#include "platform/print/PrintError.h"
#include "platform/settings/SettingsError.h"
#include "platform/text/TextError.h"
#include "platform/ui/UiError.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

namespace {

using platform::boundary::LayerError;
using plenora::testing::PrintTo;

// One error of each platform layer, as its layer raises it, and what every
// handler may read of it: the message the logs write, the code's reason and
// the context.
struct Shape
{
    const char *name;
    // A function and not a stored error, because the rows throw different types and the throw has
    // to happen inside the test's try block.
    std::function<void()> raise;
    const char *message;
    const char *reason;
    const char *context;
};

// The first six rows share one form, reason, colon, context: "invalid number" and "1,2x" give
// "invalid number: 1,2x". The file and workbook rows differ from it.
const Shape Shapes[] = {
    {"text",
     [] { throw platform::text::TextError(platform::text::TextError::Code::InvalidNumber, QStringLiteral("1,2x")); },
     "invalid number: 1,2x", "invalid number", "1,2x"},
    {"database", [] { throw platform::db::DbError(platform::db::DbError::Code::Busy, QStringLiteral("Work.mdb")); },
     "database is locked: Work.mdb", "database is locked", "Work.mdb"},
    {"ini",
     [] { throw platform::ini::IniError(platform::ini::IniError::Code::ReadFailed, QStringLiteral("LASTAGBR.ini")); },
     "cannot read INI file: LASTAGBR.ini", "cannot read INI file", "LASTAGBR.ini"},
    {"settings",
     [] {
         throw platform::settings::SettingsError(platform::settings::SettingsError::Code::NotSet,
                                                 QStringLiteral("[Secrets] WorkbookPassword"));
     },
     "setting is not set: [Secrets] WorkbookPassword", "setting is not set", "[Secrets] WorkbookPassword"},
    {"ui",
     [] { throw platform::ui::UiError(platform::ui::UiError::Code::NoSuchControl, QStringLiteral("txtName(3)")); },
     "no such control: txtName(3)", "no such control", "txtName(3)"},
    {"print",
     [] { throw platform::print::PrintError(platform::print::PrintError::Code::ServiceDown, QStringLiteral("cups")); },
     "print service down: cups", "print service down", "cups"},
    // The file layer adds the operating system's answer to the message.
    {"file",
     [] { throw platform::fs::FsError(platform::fs::FsError::Code::ReadFailed, QStringLiteral("/srv/a.ini"), ENOENT); },
     "cannot read file: /srv/a.ini: No such file or directory", "cannot read file", "/srv/a.ini"},
    // A sheet is often named after the insured: its name stays out of the message.
    {"workbook",
     [] {
         // The name has four characters, which is the number in the message. The context still
         // carries the name itself, so whoever logs the context writes it out.
         throw platform::excel::ExcelError(platform::excel::ExcelErrorCode::SheetNotFound, QStringLiteral("山田太郎"));
     },
     "SheetNotFound: a sheet name of 4 characters", "SheetNotFound", "山田太郎"},
};

// Adds nothing of its own; it only ties the test to Shape as its parameter type.
class LayerErrorShape : public ::testing::TestWithParam<Shape>
{
};

TEST_P(LayerErrorShape, isCaughtAsALayersErrorWithItsMessageReasonAndContext)
{
    const Shape &shape = GetParam();
    try {
        shape.raise();
        // Reached only if the row's function returns normally. An error not derived from
        // LayerError passes the handler below and fails the test as an uncaught exception.
        FAIL() << "nothing was thrown";
    } catch (const LayerError &error) {
        // Compares the characters; EXPECT_EQ on two char pointers would compare addresses.
        EXPECT_STREQ(error.what(), shape.message);
        EXPECT_EQ(error.reason(), QString::fromUtf8(shape.reason));
        EXPECT_EQ(error.context(), QString::fromUtf8(shape.context));
    }
}

// Every row becomes a separate test, so a failure in one layer does not keep the others from
// running.
INSTANTIATE_TEST_SUITE_P(Layers, LayerErrorShape, ::testing::ValuesIn(Shapes), plenora::testing::CaseName());

} // namespace
