/*
 * Keeps the registry of application writers by product name and builds the application work file
 * from them. A product name or catalogue row is first narrowed to a print-control row; that row
 * then leads both to the writer's factory and to the saved entries in the Hensyu slots. The
 * refusal check and the build look both up afresh on each call, so they see whatever is registered
 * and saved at that moment. Building runs through make, which owns the Excel application, and
 * buildInto, which fills and saves the workbook.
 */
#include "applications/printctrl/MousikomiWorkbook.h"

#include "applications/common/ApplicationBag.h"
#include "applications/common/ApplicationError.h"
#include "applications/common/HensyuSlots.h"

#include "writers/kit/WorkFile.h"

#include "shell/ProductCatalogue.h"
#include "shell/Session.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"

#include <QHash>
#include <QLoggingCategory>

#include <exception>

namespace plenora {

namespace MousikomiWriters {

namespace {

QHash<QString, MousikomiWriterFactory> &factories()
{
    // A function-local static is built on first use, so a registration made during static
    // initialisation still finds a constructed table.
    static QHash<QString, MousikomiWriterFactory> table;
    return table;
}

// The catalogue row of a name in the print control's table, null for a name outside it.
const catalogue::Product *rowOf(const QString &productName)
{
    const catalogue::Product *row = catalogue::find(productName);
    return row && row->printRow > 0 ? row : nullptr;
}

} // namespace

std::vector<Row> table()
{
    std::vector<Row> rows;
    for (const catalogue::Product *product : catalogue::printControlRows())
        rows.push_back({product->name.toString(), product->slot.toString()});
    return rows;
}

// The row must also have a slot, because buildInto demands saved entries along with the writer.
// Registering a name again replaces its earlier factory.
bool registerWriter(const QString &productName, MousikomiWriterFactory factory)
{
    const catalogue::Product *row = rowOf(productName);
    if (!row || row->slot.isEmpty())
        return false;
    factories().insert(productName, std::move(factory));
    return true;
}

bool isRegistered(const QString &productName) { return factories().contains(productName); }

std::unique_ptr<MousikomiWriter> create(const QString &productName, const WriterContext &context)
{
    const auto it = factories().constFind(productName);
    return it == factories().constEnd() || !*it ? nullptr : (*it)(context);
}

std::shared_ptr<ApplicationBag> savedEntries(const QString &productName)
{
    const catalogue::Product *row = rowOf(productName);
    return row ? savedEntries(*row) : nullptr;
}

std::unique_ptr<MousikomiWriter> create(const catalogue::Product &row, const WriterContext &context)
{
    return create(row.name.toString(), context);
}

// Tests printRow again because callers can pass a row that did not come through rowOf. The
// returned shared_ptr is a copy, so the bag stays alive for the caller even if the slot is later
// given another one.
std::shared_ptr<ApplicationBag> savedEntries(const catalogue::Product &row)
{
    if (row.printRow <= 0)
        return nullptr;
    std::shared_ptr<ApplicationBag> *slot = hensyuSlots().of(row);
    return slot ? *slot : nullptr;
}

void reset() { factories().clear(); }

} // namespace MousikomiWriters

QString mousikomiRefusal(const QString &productName, const MousikomiChoice &choice, const WriterContext &context)
{
    const catalogue::Product *row = MousikomiWriters::rowOf(productName);
    return row ? mousikomiRefusal(*row, choice, context) : QString();
}

QString mousikomiRefusal(const catalogue::Product &row, const MousikomiChoice &choice, const WriterContext &context)
{
    if (!choice.mousikomi)
        return {};
    const std::shared_ptr<ApplicationBag> bag = MousikomiWriters::savedEntries(row);
    const std::unique_ptr<MousikomiWriter> writer = MousikomiWriters::create(row, context);
    return bag && writer ? writer->refusal(*bag) : QString();
}

// MakeMousikomiWorkbook saves to this one path and the dialog prints and exports from it, so each
// successful run replaces the file before.
QString mousikomiWorkFile() { return session().folders.g_OtherDir + QStringLiteral("/申込書.xlsx"); }

namespace {

// The application workbook logs why it was not written here (never an entry of the customer).
Q_LOGGING_CATEGORY(lcApplicationsPrintCtrl, "plenora.applications.printctrl")

// `row` is the catalogue row of `productName`, null for a name outside the print control's table.
bool buildInto(platform::excel::Application &app, const catalogue::Product *row, const QString &productName,
               const MousikomiChoice &choice, const WriterContext &context, const ConfirmationSteps &steps)
{
    platform::excel::Workbook &book = app.Workbooks().Add();
    app.setDisplayAlerts(false);
    const QString name = book.Name();
    // Fetched even when 申込書 is not chosen, since both confirmation steps read the bag and fail
    // without it.
    const std::shared_ptr<ApplicationBag> bag = row ? MousikomiWriters::savedEntries(*row) : nullptr;
    if (choice.mousikomi) {
        std::unique_ptr<MousikomiWriter> writer = row ? MousikomiWriters::create(*row, context) : nullptr;
        if (!writer || !bag) {
            qCWarning(lcApplicationsPrintCtrl) << "no application writer or no saved entries for" << productName;
            return false;
        }
        if (!writer->ZOVFunc_TransMousikomi(app, name, *bag))
            return false;
    }
    // Each chosen sheet needs the bag, a step that is set and a true result from it; one miss ends
    // the run before saving. With ikou chosen and steps.ikou empty, the result is false.
    if (choice.ikou && !(bag && steps.ikou && steps.ikou(app, *bag, productName, name, choice.under70)))
        return false;
    if (choice.zeimu && !(bag && steps.zeimu && steps.zeimu(app, *bag, name)))
        return false;
    // Deleted only now, because Excel requires a workbook to keep at least one visible sheet: the
    // sheets added above must be there first.
    book.deleteSheetsLike(QStringLiteral("Sheet*"));
    book.Sheets(1).Select();
    kit::saveWorkFile(book, mousikomiWorkFile());
    return true;
}

} // namespace

namespace {

bool make(const catalogue::Product *row, const QString &productName, const MousikomiChoice &choice,
          const WriterContext &context, const ConfirmationSteps &steps)
{
    // The application is declared outside the try so that it can still be quit after buildInto has
    // returned false or thrown.
    platform::excel::Application app;
    bool ok = false;
    try {
        ok = buildInto(app, row, productName, choice, context, steps);
    } catch (const std::exception &error) {
        ok = platform::boundary::failedOperation(lcApplicationsPrintCtrl, error,
                                                 "the application workbook was not written:");
    }
    // A writer that failed has quit already; quitting again changes nothing.
    if (!app.hasQuit())
        app.Quit();
    app.setDisplayAlerts(true);
    return ok;
}

} // namespace

bool MakeMousikomiWorkbook(const QString &productName, const MousikomiChoice &choice, const WriterContext &context,
                           const ConfirmationSteps &steps)
{
    return make(MousikomiWriters::rowOf(productName), productName, choice, context, steps);
}

bool MakeMousikomiWorkbook(const catalogue::Product &row, const MousikomiChoice &choice, const WriterContext &context,
                           const ConfirmationSteps &steps)
{
    return make(row.printRow > 0 ? &row : nullptr, row.name.toString(), choice, context, steps);
}

} // namespace plenora
