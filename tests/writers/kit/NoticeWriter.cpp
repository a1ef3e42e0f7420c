#include "tests/writers/kit/NoticeWriter.h"

#include "writers/kit/TemplateJob.h"

#include "platform/excel/Range.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"

#include <QVariant>

#include <functional>

namespace plenora::example {

namespace {

namespace excel = platform::excel;

// A cell and what goes in it: the writer is this table, so adding a field
// is adding a row.
struct CellRow
{
    const char16_t *sheet;
    const char16_t *cell;
    std::function<QVariant(const NoticeBag &)> value;
};

// An empty text leaves its cell empty (an empty string would be a value).
QVariant text(const QString &value) { return value.isEmpty() ? QVariant() : QVariant(value); }

const std::vector<CellRow> &cellRows()
{
    static const std::vector<CellRow> rows = {
        {u"ご案内", u"B3", [](const NoticeBag &bag) { return text(bag.contractor); }},
        {u"ご案内", u"B4",
         [](const NoticeBag &bag) { return bag.issued.isValid() ? QVariant(bag.issued) : QVariant(); }},
        {u"控", u"B3", [](const NoticeBag &bag) { return text(bag.contractor); }},
    };
    return rows;
}

// The table of lines: product and premium from row 7 down, five rows.
constexpr int FirstLineRow = 7;
constexpr int LineRows = 5;

bool fill(excel::Workbook &tpl, const NoticeBag &bag)
{
    for (const CellRow &row : cellRows())
        tpl.Sheets(QString::fromUtf16(row.sheet)).Range(QString::fromUtf16(row.cell)).setValue(row.value(bag));
    excel::Worksheet &notice = tpl.Sheets(QStringLiteral("ご案内"));
    for (int i = 0; i < LineRows && i < int(bag.lines.size()); ++i) {
        notice.Cells(FirstLineRow + i, 1).setValue(bag.lines[i].product);
        notice.Cells(FirstLineRow + i, 2).setValue(double(bag.lines[i].premium));
    }
    return true;
}

} // namespace

bool writeNotice(excel::Application &app, const QString &targetName, const NoticeBag &bag, const QString &sheetPassword)
{
    kit::TemplateJob job;
    job.fileName = QStringLiteral("kit-notice.xlt");
    job.fill = [&bag](excel::Workbook &tpl) { return fill(tpl, bag); };
    job.handOver = {{QStringLiteral("ご案内"), kit::AfterFirst}, {QStringLiteral("控"), kit::AfterLast}};
    job.password = sheetPassword;
    job.failure = kit::OnFailure::CloseOnly;
    return kit::runTemplate(app, targetName, job);
}

} // namespace plenora::example
