#pragma once

#include "applications/kit/MousikomiWriter.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace platform::excel {
class Application;
}

namespace plenora {

class ApplicationBag;
namespace catalogue {
struct Product;
}

// The application workbook of the print control, without its dialog.
//
// The writer table: the main product's display name chooses the writer and
// the saved entries (g_Hensyu_…) it is handed; names compare exactly. The
// table is the product catalogue's print-control rows; rows 7 ("介護終身保険")
// and 13 ("非更新型定期保険"), which have no slot, and names outside the table
// have no writer. Each product library registers its writer with its
// catalogue row (registerApplicationForm).
namespace MousikomiWriters {

struct Row
{
    QString productName;
    // The saved entries' slot, empty for the rows without a writer.
    QString slot;
};

// The sixteen rows, in order.
std::vector<Row> table();
// Registers the writer of a row; false for a name that has no writer in the table.
bool registerWriter(const QString &productName, MousikomiWriterFactory factory);
// True when a writer is registered under the name.
bool isRegistered(const QString &productName);
// A new writer for the name, null when none is registered for it.
std::unique_ptr<MousikomiWriter> create(const QString &productName, const WriterContext &context);
// The saved entries the name's row hands to its writer, null when none.
std::shared_ptr<ApplicationBag> savedEntries(const QString &productName);
// The same for a row the caller holds (the print control is handed its row).
std::unique_ptr<MousikomiWriter> create(const catalogue::Product &row, const WriterContext &context);
std::shared_ptr<ApplicationBag> savedEntries(const catalogue::Product &row);
// Removes every writer (for tests).
void reset();

} // namespace MousikomiWriters

// What goes into the workbook (the print control's check boxes).
struct MousikomiChoice
{
    bool mousikomi = true; // 申込書
    bool ikou = false;     // 意向確認書
    bool zeimu = false;    // 税務確認書
    bool under70 = true;   // "個人（契約者年齢：満70歳未満）・法人"
};

// The confirmation sheets, appended after the last sheet of the workbook
// named `target`; each false stops the run.
struct ConfirmationSteps
{
    std::function<bool(platform::excel::Application &, const ApplicationBag &, const QString &product,
                       const QString &target, bool under70)>
        ikou;
    std::function<bool(platform::excel::Application &, const ApplicationBag &, const QString &target)> zeimu;
};

// Why the product's writer would not write its saved entries
// (MousikomiWriter::refusal: an amount longer than its boxes), in the words the
// print control shows; empty when it would, when 申込書 is not chosen, or when
// there is no writer or no entries (the run then fails as it always did).
QString mousikomiRefusal(const QString &productName, const MousikomiChoice &choice, const WriterContext &context);
QString mousikomiRefusal(const catalogue::Product &row, const MousikomiChoice &choice, const WriterContext &context);

// The work file OTHER/申込書.xlsx.
QString mousikomiWorkFile();

// Builds the work file: a new application and workbook with alerts off; the
// product's writer (when 申込書 is chosen), the intention and the tax
// confirmation sheets; the blank "Sheet*" sheets deleted; the first sheet
// selected; saved as mousikomiWorkFile() with the workbook password
// (owner-only). The application is quit on every way out, also after a
// writer quit it itself. False (logged) on any failure: nothing is saved and
// a previous work file stays as it was.
bool MakeMousikomiWorkbook(const QString &productName, const MousikomiChoice &choice, const WriterContext &context,
                           const ConfirmationSteps &steps);
// The same for the product's row (a row outside the print control's table has
// neither writer nor entries).
bool MakeMousikomiWorkbook(const catalogue::Product &row, const MousikomiChoice &choice, const WriterContext &context,
                           const ConfirmationSteps &steps);

} // namespace plenora
