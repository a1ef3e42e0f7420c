#include "applications/printctrl/MousikomiWorkbook.h"

#include "applications/common/ApplicationBag.h"
#include "applications/common/ApplicationError.h"
#include "applications/common/HensyuSlots.h"
#include "applications/kit/WorkFileOutput.h"

#include "shell/Session.h"

#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/excel/Worksheet.h"

#include <QHash>

#include <exception>

namespace plenora {

namespace MousikomiWriters {

namespace {

QHash<QString, MousikomiWriterFactory> &factories()
{
    static QHash<QString, MousikomiWriterFactory> table;
    return table;
}

const Row *rowOf(const QString &productName)
{
    for (const Row &row : table()) {
        if (row.productName == productName)
            return &row;
    }
    return nullptr;
}

} // namespace

const std::vector<Row> &table()
{
    // clang-format off
    static const std::vector<Row> rows = {
        {QStringLiteral("ガン収入保障保険"), QStringLiteral("g_Hensyu_CIS")},
        {QStringLiteral("ガン治療保険"), QStringLiteral("g_Hensyu_CT")},
        {QStringLiteral("終身医療(09)(CV有) <ルミエルプラス>"), QStringLiteral("g_Hensyu_09A1")},
        {QStringLiteral("無解約終身医療(09)(CV無) <ルミエル>"), QStringLiteral("g_Hensyu_09A2")},
        {QStringLiteral("無解約終身医療(12) <ヴェルナ>"), QStringLiteral("g_Hensyu_WLM12")},
        {QStringLiteral("入院保障保険（終身型 09）"), QStringLiteral("g_Hensyu_09B")},
        {QStringLiteral("介護終身保険"), QString()},
        {QStringLiteral("終身保険 (低CV型付)"), QStringLiteral("g_Hensyu_LCVWL")},
        {QStringLiteral("終身保険"), QStringLiteral("g_Hensyu_WL")},
        {QStringLiteral("低払いもどし金型定期保険<LTTP>"), QStringLiteral("g_Hensyu_LTTP")},
        {QStringLiteral("初期低払いもどし金型逓増定期保険"), QStringLiteral("g_Hensyu_ITP")},
        {QStringLiteral("限定告知型終身医療 <ピオニア(60日)>"), QStringLiteral("g_Hensyu_SUW")},
        {QStringLiteral("非更新型定期保険"), QString()},
        {QStringLiteral("生活障害保障型定期保険"), QStringLiteral("g_Hensyu_DI")},
        {QStringLiteral("限定告知型定期保険<ｸﾚｱﾄ>"), QStringLiteral("g_Hensyu_SULTTP")},
        {QStringLiteral("無解約払いもどし金型定期保険<ﾌｫﾙﾃ>"), QStringLiteral("g_Hensyu_0CV")},
    };
    // clang-format on
    return rows;
}

bool registerWriter(const QString &productName, MousikomiWriterFactory factory)
{
    const Row *row = rowOf(productName);
    if (!row || row->slot.isEmpty())
        return false;
    factories().insert(productName, std::move(factory));
    return true;
}

std::unique_ptr<MousikomiWriter> create(const QString &productName, const WriterContext &context)
{
    const auto it = factories().constFind(productName);
    return it == factories().constEnd() || !*it ? nullptr : (*it)(context);
}

std::shared_ptr<ApplicationBag> savedEntries(const QString &productName)
{
    const Row *row = rowOf(productName);
    if (!row || row->slot.isEmpty())
        return nullptr;
    std::shared_ptr<ApplicationBag> *slot = hensyuSlots().find(row->slot);
    return slot ? *slot : nullptr;
}

void reset() { factories().clear(); }

} // namespace MousikomiWriters

QString mousikomiWorkFile() { return session().folders.g_OtherDir + QStringLiteral("/申込書.xlsx"); }

namespace {

bool buildInto(platform::excel::Application &app, const QString &productName, const MousikomiChoice &choice,
               const WriterContext &context, const ConfirmationSteps &steps)
{
    platform::excel::Workbook &book = app.Workbooks().Add();
    app.setDisplayAlerts(false);
    const QString name = book.Name();
    const std::shared_ptr<ApplicationBag> bag = MousikomiWriters::savedEntries(productName);
    if (choice.mousikomi) {
        std::unique_ptr<MousikomiWriter> writer = MousikomiWriters::create(productName, context);
        if (!writer || !bag) {
            qCWarning(lcApplication) << "no application writer or no saved entries for" << productName;
            return false;
        }
        if (!writer->ZOVFunc_TransMousikomi(app, name, *bag))
            return false;
    }
    if (choice.ikou && !(bag && steps.ikou && steps.ikou(app, *bag, productName, name, choice.under70)))
        return false;
    if (choice.zeimu && !(bag && steps.zeimu && steps.zeimu(app, *bag, name)))
        return false;
    book.deleteSheetsLike(QStringLiteral("Sheet*"));
    book.Sheets(1).Select();
    kit::saveWorkFile(book, mousikomiWorkFile());
    return true;
}

} // namespace

bool MakeMousikomiWorkbook(const QString &productName, const MousikomiChoice &choice, const WriterContext &context,
                           const ConfirmationSteps &steps)
{
    platform::excel::Application app;
    bool ok = false;
    try {
        ok = buildInto(app, productName, choice, context, steps);
    } catch (const std::exception &error) {
        qCWarning(lcApplication) << "the application workbook was not written:" << error.what();
        ok = false;
    }
    // A writer that failed has quit already; quitting again changes nothing.
    if (!app.hasQuit())
        app.Quit();
    app.setDisplayAlerts(true);
    return ok;
}

} // namespace plenora
