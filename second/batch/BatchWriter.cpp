/*
 * Builds one workbook with a filled application sheet for each insured of a tool id, for a kind
 * listed in batchMembers(). TransMoshikomishoShutsuryoku owns the Excel session, creates the
 * workbook and saves it only after TransMoshikomisho returns true. That method reads the insured
 * rows and gives runInsuredSheets the callbacks that clear, fill, name and compact a sheet. The
 * writing helpers go through the application's active sheet, so the sheet must be selected before
 * they run. Differences between kinds come from the BatchMember, and a BatchLines counter decides
 * which line the next product or rider takes. Exceptions raised on the way are logged in these two
 * methods and become false.
 */
#include "second/batch/BatchWriter.h"

#include "second/core/A_Haraikata.h"
#include "second/core/QuorinError.h"

#include "writers/kit/TemplateFolder.h"
#include "writers/kit/InsuredSheets.h"
#include "writers/kit/TemplateRun.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/print/CommonDialogs.h"
#include "platform/text/Format.h"
#include "platform/text/Money.h"
#include "platform/text/Rounding.h"
#include "platform/text/StringRules.h"
#include "platform/ui/Seams.h"
#include "shell/CLS_SYSTEM.h"

#include <QDate>
#include <QFile>
#include <QLoggingCategory>

#include <optional>

Q_LOGGING_CATEGORY(lcQuorinBatch, "quorin.batch")

namespace quorin {

namespace {

namespace excel = platform::excel;
namespace text = platform::text;

const QString Mark = QStringLiteral("●");

// Writes a value as the forms are filled: the shape selected by its name, the
// font size of its characters set first when one is given, then its text.
void put(excel::Application &app, const QString &shape, const QString &value, double points = 0)
{
    // Works on whatever sheet is active and on the current selection, so nothing may select
    // another sheet or shape between these statements.
    app.ActiveSheet().Shapes(shape).Select();
    if (points > 0)
        app.Selection().Characters().Font().setSize(points);
    app.Selection().Characters().setText(value);
}

// Null and empty text come out alike. Callers that must tell them apart, as for the type name or
// the age, test the QVariant itself.
QString textOf(const QVariant &value) { return value.isNull() ? QString() : value.toString(); }

// Characters from+1 … of `value` (1-based Mid; beyond the end: empty).
QString mid(const QString &value, int position, int count = 1) { return value.mid(position - 1, count); }

// A date of eight digits year, month, day (month = characters 5-6, day = the
// last two). Raises for a text that gives no date.
QDate eightDigitDate(const QString &value)
{
    const QString v = text::Trim(value);
    // "20261201" gives 2026, 12 and 1. A part that is not numeric becomes 0, which QDate holds to
    // be invalid, so the check below raises for it.
    const QDate date(mid(v, 1, 4).toInt(), mid(v, 5, 2).toInt(), v.right(2).toInt());
    if (v.size() < 6 || !date.isValid())
        throw QuorinError(QuorinError::Code::BadNumber, QStringLiteral("no date: ") + value);
    return date;
}

// The bracket box 1 … 8 of an income in ten thousands of yen.
int incomeBracket(qint64 income)
{
    // Upper limits are inclusive: 200 falls in box 1, 201 in box 2, 2000 in box 7, and 2001 passes
    // every limit and gets box 8. Zero and negative incomes also land in box 1.
    static const qint64 upper[] = {200, 400, 600, 800, 1000, 1500, 2000};
    for (int i = 0; i < 7; ++i)
        if (income <= upper[i])
            return i + 1;
    return 8;
}

// Reads the insured's income as a whole number, halves to even; nothing for
// a text that is no number.
std::optional<qint64> wholeIncome(const QVariant &value)
{
    const QString v = text::Trim(textOf(value));
    if (v.isEmpty())
        return std::nullopt;
    // A text that cannot be converted counts as no income, so one bad entry leaves the bracket
    // boxes unmarked instead of ending the run. 200.5 becomes 200 and stays in box 1.
    try {
        return text::cLng(v);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

QString moneyText(const QVariant &raw, const QString &pattern)
{
    // No amount gives an empty text, not "0". Otherwise the raw value is in ten-thousandths of a
    // yen: 50000000000 prints as 5,000,000 with the pattern "#,##0".
    if (raw.isNull() || textOf(raw).isEmpty())
        return QString();
    return text::Format(text::Money::fromRaw(raw.toLongLong()), pattern);
}

QString path(const QString &category)
{
    QString value;
    // An unresolved category raises, so callers need not test the result for failure.
    if (!plenora::CLS_SYSTEM().ZOVFunc_GetFilePath(category, value))
        throw QuorinError(QuorinError::Code::MissingPath, category);
    return value;
}

// --- the insured block ---------------------------------------------------------

void writeInsured(excel::Application &app, const BatchMember &m, const platform::db::Recordset &p, bool bHikae)
{
    // Reads a column as text with Null as empty, which is why the tests below only ask for
    // isEmpty().
    const auto field = [&](const char *name) { return textOf(p.field(QString::fromLatin1(name))); };

    put(app, QStringLiteral("txtKeyakushaMei"), text::Trim(field("Keiyakusha_Shimei")));

    const QString postal = field("Hihokensha_Yubinbango");
    if (m.postalAlways || !postal.isEmpty()) {
        // Position 4 is skipped because the code is stored with a separator there: "123-4567"
        // fills the boxes with 1 to 7. With postalAlways an empty code writes empty text to all
        // seven boxes, since mid() gives nothing beyond the end.
        static const int positions[] = {1, 2, 3, 5, 6, 7, 8};
        for (int i = 0; i < 7; ++i)
            put(app, QStringLiteral("txtHihoYubin%1").arg(i + 1), mid(postal, positions[i]));
    }
    if (const QString tel = field("Hihokensha_Tel"); !tel.isEmpty())
        put(app, QStringLiteral("txtHihoTel"), tel);
    if (const QString address = field("Hihokensha_Jyusho"); !address.isEmpty())
        put(app, m.addressShape, address);
    if (const QString kana = field("Hihokensha_Kana"); !kana.isEmpty())
        put(app, QStringLiteral("txtHihoHuMei"), kana);
    // The insured's name is written on the copy only; the original leaves this shape empty.
    if (const QString name = field("Hihokensha_Shimei"); bHikae && !name.isEmpty())
        put(app, m.insuredNameShape, name);

    // At most one of the boxes txtHihoNensyu1 to txtHihoNensyu8 is marked, and none when the
    // income is missing or is no number.
    if (const auto income = wholeIncome(p.field(QStringLiteral("Hihokensha_Nenshu"))))
        put(app, QStringLiteral("txtHihoNensyu%1").arg(incomeBracket(*income)), Mark);

    // Any code other than 1 or 2 leaves the shape as the clearing step left it.
    const QString sex = field("Hihokensha_SeibetsuCode");
    if (sex == QLatin1String("1"))
        put(app, QStringLiteral("txtHihoSeibetu"), QStringLiteral("男"));
    else if (sex == QLatin1String("2"))
        put(app, QStringLiteral("txtHihoSeibetu"), QStringLiteral("女"));

    // Printed with the Japanese era: 19800405 becomes 昭和55年4月5日. A blank birth date is passed
    // over, but one that is filled and gives no date raises.
    if (const QString birth = field("Hihokensha_Seinengappi"); !text::Trim(birth).isEmpty())
        put(app, QStringLiteral("txtHihoSeinen"), text::Format(eightDigitDate(birth), QStringLiteral("ggge年m月d日")));

    const QVariant age = p.field(QStringLiteral("Hihokensha_Age"));
    put(app, QStringLiteral("txtHihoKesyaNen"),
        age.isNull() ? QString() : text::Format(age.toLongLong(), QStringLiteral("0歳")));

    QString frequency, route;
    // One stored payment method is split into its two printed parts, frequency and route, whose
    // shapes can differ by kind.
    F_SplitHaraikata(frequency, route, field("Haraikomihouhou"));
    put(app, m.frequencyShape, frequency);
    put(app, m.routeShape, route);

    put(app, QStringLiteral("txtHokenryokoukaku"),
        moneyText(p.field(QStringLiteral("Hokenryo_Shokai")), QStringLiteral("#,##0")));
}

// --- the product block and the member's blocks -------------------------------------

const QString NoteText = QStringLiteral(" （注）先進医療に係る技術料と同額（上限1,000万円）");

QString lineText(const BatchMember &m, const BatchProductRow &row)
{
    switch (m.lineText) {
    case BatchMember::LineText::NameOnly: return row.name;
    case BatchMember::LineText::JoinedWhenShort:
        // Lengths are taken from the trimmed texts and do not count the joining blank: 15 and 8
        // characters make 23 and are joined, 15 and 9 make 24 and print the product name alone. A
        // missing type name also gives the name alone here.
        if (!row.kataMoshikomi || text::Trim(row.name).size() + text::Trim(*row.kataMoshikomi).size() > 23)
            return row.name;
        [[fallthrough]];
    case BatchMember::LineText::Joined: break;
    }
    return row.name + QLatin1Char(' ') + row.kataMoshikomi.value_or(QString());
}

void writeProducts(excel::Application &app, const BatchMember &m, const std::vector<BatchProductRow> &rows)
{
    BatchLines lines(app);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const BatchProductRow &row = rows[i];
        // The line number is kept in n because a note moves the counter on, while the amount
        // column still belongs to the product's own line.
        const int n = lines.next();
        lines.product(n, lineText(m, row), row);
        // The first row is exempt when mainNeverNote is set, even if its code is in noteCodes.
        const bool note = m.noteCodes.contains(row.code) && !(m.mainNeverNote && i == 0);
        if (note) {
            lines.put(QStringLiteral("txtHokenKinkaku"), n, QStringLiteral("(注)"));
            lines.put(QStringLiteral("txtSyukeyaku"), lines.next(), NoteText, m.noteFont);
        } else {
            lines.put(QStringLiteral("txtHokenKinkaku"), n, BatchLines::amountText(row));
        }
        // The counter is still 1 only if the first row took no note line. The kind's fixed lines
        // are then written before any clause line or second product, and may move the counter on.
        if (i == 0 && lines.last() == 1 && m.afterMain)
            m.afterMain(lines, row);
        if (!m.clauseCode.isEmpty() && row.code == m.clauseCode)
            lines.put(QStringLiteral("txtSyukeyaku"), lines.next(), m.clauseText, m.clauseFont);
    }

    // Only the first row decides this line, so it appears at most once per sheet, after all the
    // products. A Null or zero year count prints nothing.
    if (m.annuityLine && !rows.empty()) {
        const QVariant years = rows.front().nenkinYears;
        const qint64 count = years.isNull() ? 0 : text::toWholeNumber(text::Trim(years.toString()));
        if (count > 0)
            lines.put(QStringLiteral("txtSyukeyaku"), lines.next(),
                      QStringLiteral("年金払特約（06）＜%1年確定年金定額型＞  据置期間：なし  年金支払回数：年1回")
                          .arg(count));
    }

    const BatchEntries e = m.entries();
    const bool proxy = e.substituteselect == 1;
    // The line is printed in both cases, as attached or as not attached, so it always uses up one
    // line.
    lines.put(QStringLiteral("txtSyukeyaku"), lines.next(),
              proxy ? QStringLiteral("指定代理請求特約") : QStringLiteral("指定代理請求特約付加なし"));
    if (proxy && !m.proxyRelationshipShape.isEmpty())
        put(app, m.proxyRelationshipShape, e.substituterelationship);
    if (m.livingNeedsLine)
        lines.put(QStringLiteral("txtSyukeyaku"), lines.next(),
                  e.specialcontractyes == 1 ? QStringLiteral("リビング・ニーズ特約")
                                            : QStringLiteral("リビング・ニーズ特約付加なし"));

    // Type 1 marks one box, types 2 and 3 share the other, and any other type marks neither. Name,
    // reading and relationship are written whatever the type, apart from the name for the types in
    // beneficiaryNameBlankFor.
    if (m.beneficiary) {
        if (e.beneficiarytype == 1)
            put(app, QStringLiteral("txtUketoriHoken"), Mark);
        else if (e.beneficiarytype == 2 || e.beneficiarytype == 3)
            put(app, QStringLiteral("txtUketoriSitei"), Mark);
        put(app, QStringLiteral("txtUketoriHuMei"), e.beneficiarynamefuri);
        put(app, QStringLiteral("txtUketoriMei"),
            m.beneficiaryNameBlankFor.contains(e.beneficiarytype) ? QString() : e.beneficiaryname);
        put(app, QStringLiteral("txtSibouKankei"), e.beneficiaryrelationship);
        // The suffix is added only to a share that was entered, so an empty share does not print a
        // lone "%". The text is set at 7.5 points.
        if (!e.beneficiarypercentage.isEmpty())
            put(app, QStringLiteral("txtWariai"), e.beneficiarypercentage + m.shareSuffix, 7.5);
    }
}

void writeOriginalsOnly(excel::Application &app, const BatchMember &m, const BatchEntries &e, const QString &occupation)
{
    // A code of 0 means the kind has no such mark. It is tested first because kskokutichk is 0 by
    // default and would otherwise match it.
    if (m.healthCheckCode != 0 && e.kskokutichk == m.healthCheckCode)
        put(app, QStringLiteral("txtKenkousindanKeka"), Mark);
    else if (m.declarationCode != 0 && e.kskokutichk == m.declarationCode)
        put(app, QStringLiteral("txtKokuchisyo"), Mark);
    put(app, QStringLiteral("txtHokenryoBubun"), QStringLiteral("S 建"));
    const QString member = text::Trim(e.kskanyusyabangou);
    // One character per box, and only as many boxes as the trimmed number has characters: six
    // characters address txtKanyushaBango1 to 6, so the template needs a shape for each.
    for (int i = 1; i <= member.size(); ++i)
        put(app, QStringLiteral("txtKanyushaBango%1").arg(i), mid(member, i));
    // Three boxes are written whenever a code is present; a code of two characters leaves the
    // third box empty.
    if (!occupation.isEmpty())
        for (int i = 1; i <= 3; ++i)
            put(app, QStringLiteral("txtSyusyokuCode%1").arg(i), mid(occupation, i));
    // The day of writing in full, as the contract date beside it is: a two-digit year
    // there (26/12/16) reads as a day and a month.
    put(app, QStringLiteral("txtToday"),
        text::Format(platform::ui::seams().clock().today(), QStringLiteral("yyyy/mm/dd")));
}

std::vector<BatchProductRow> productRows(platform::db::Database &db, const QString &toolId, const QVariant &insured)
{
    // The order matters: writeProducts treats the first row as the main contract and takes the
    // annuity years from it.
    platform::db::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT * FROM T_SekkeiJyoho WHERE Id_Tool = ? AND Id_Hihokensha = ? "
                                        "ORDER BY Id_Shohin"),
                         {toolId, insured});
    std::vector<BatchProductRow> rows;
    for (; !rs.eof(); rs.moveNext()) {
        const auto f = [&](const char *name) { return textOf(rs.field(QString::fromLatin1(name))); };
        // Kept apart from the text columns so that Null stays distinct from an empty type name, a
        // difference lineText() relies on.
        const QVariant kata = rs.field(QStringLiteral("Hoken_KataMeishoMoshikomi"));
        rows.push_back({f("Hoken_ShohinCode"), f("Hoken_ShohinMeisho"),
                        kata.isNull() ? std::nullopt : std::optional<QString>(kata.toString()), f("Hoken_KataMeisho"),
                        f("Hoken_KataCode"), f("Hoken_Hokenkikan_Hyoji"), f("Hoken_Haraikomikikan_Hyoji"),
                        rs.field(QStringLiteral("Hoken_Haraikomikikan_Year")),
                        rs.field(QStringLiteral("Hoken_Hokenkingaku")),
                        rs.field(QStringLiteral("Nenkinbarai_YearCnt"))});
    }
    return rows;
}

} // namespace

// --- BatchLines ------------------------------------------------------------------

void BatchLines::put(const QString &column, int line, const QString &value, double points)
{
    quorin::put(m_excel, column + QString::number(line), value, points);
}

// The amount is left to the caller because a note row prints "(注)" in that column instead.
void BatchLines::product(int line, const QString &value, const BatchProductRow &row)
{
    put(QStringLiteral("txtSyukeyaku"), line, value);
    put(QStringLiteral("txtHokenkikan"), line, row.hokenkikan);
    put(QStringLiteral("txtHaraikomikikan"), line, row.haraikikan);
}

QString BatchLines::amountText(const BatchProductRow &row)
{
    return moneyText(row.amount, QStringLiteral("#,##0")) + QStringLiteral("  円");
}

// --- the sheet name ------------------------------------------------------------

QString batchSheetName(const QString &id, const QString &name, const QString &age, const QString &c10)
{
    // With id 3 and the name A/B the result is "3_AB" once the slash is dropped. Without a name,
    // an age of 35歳 and a C10 text X give "3_35歳X". The leading id keeps insured of the same name
    // apart.
    QString sheet =
        text::Trim(name).isEmpty() ? id + QLatin1Char('_') + age + c10 : id + QLatin1Char('_') + text::Trim(name);
    static const QString refused = QStringLiteral(":\\/?*[]");
    sheet.removeIf([](QChar c) { return refused.contains(c); });
    // Nor may it hold a control character (a tab pasted with a name), either
    // non-character, or half of a surrogate pair.
    QString kept;
    for (qsizetype i = 0; i < sheet.size(); ++i) {
        const QChar c = sheet[i];
        // A complete pair is kept as a unit and the index steps over its second half; a surrogate
        // that gets past this test has no partner and is dropped below.
        if (c.isHighSurrogate() && i + 1 < sheet.size() && sheet[i + 1].isLowSurrogate()) {
            kept += c;
            kept += sheet[++i];
            continue;
        }
        if (c.unicode() >= 0x20 && c.unicode() != 0xFFFE && c.unicode() != 0xFFFF && !c.isSurrogate())
            kept += c;
    }
    // The cut counts UTF-16 units and can split a pair: with 30 units before it, only its first
    // half would remain as unit 31, so that half is removed. Trailing apostrophes are removed last
    // because the cut can expose one.
    sheet = kept.left(31);
    if (!sheet.isEmpty() && sheet.back().isHighSurrogate())
        sheet.chop(1);
    // An apostrophe may not end a sheet name either.
    while (sheet.endsWith(QLatin1Char('\'')))
        sheet.chop(1);
    return sheet;
}

// --- the frame -------------------------------------------------------------------

bool BatchWriter::TransMoshikomishoShutsuryoku(const QString &strToolId, const QString &strFilePassword,
                                               const QString &strSheetPassword, bool bHikae)
{
    excel::Application app;
    // New workbooks get one sheet, so the saved file holds the insured sheets
    // and no blank page.
    app.setSheetsInNewWorkbook(1);
    // Stays null until the workbook exists, so the closing step can tell whether there is anything
    // to close.
    excel::Workbook *book = nullptr;
    bool result = false;
    try {
        // The template folder and the target path are resolved before a workbook is created, so a
        // missing setting fails before any sheet is filled.
        if (!plenora::kit::templateFolder())
            throw QuorinError(QuorinError::Code::MissingPath, QStringLiteral("Template"));
        const QString target = platform::print::toXlsxName(
            path(bHikae ? QStringLiteral("PreMoshikomishoHikae") : QStringLiteral("PreMoshikomisho")));
        book = &app.Workbooks().Add();
        // The name is kept because filling the templates changes the active workbook; it is used
        // below to find this one again.
        const QString name = book->Name();
        if (TransMoshikomisho(app, strToolId, name, strSheetPassword, bHikae)) {
            // Excel asks for confirmation before it deletes a sheet or overwrites a file, and a
            // run without a user at hand would wait on that dialog.
            app.setDisplayAlerts(false);
            app.Windows(name).Activate();
            // The blank sheet can go only now: a workbook must keep at least one visible sheet,
            // and the insured sheets are in place by this point.
            app.ActiveWorkbook().Sheets(QStringLiteral("Sheet1")).Delete();
            // Written to a temporary file beside the target, which replaces it
            // only when complete: a failed save keeps the previous run's file,
            // a replaced one keeps its owner, group and mode, a new one is its
            // owner's alone.
            app.ActiveWorkbook().SaveAs(target, strFilePassword);
            result = true;
        }
    } catch (const std::exception &e) {
        platform::boundary::failedOperation(lcQuorinBatch, e, m_member.className, "did not save its work file:");
        result = false;
    }
    // Has its own try so that an error on closing is logged without changing the result or
    // skipping Quit(). After a successful save there is nothing left to store, and after a failure
    // the half-built book is discarded.
    try {
        if (book && !book->isClosed())
            book->Close(false);
    } catch (const std::exception &e) {
        platform::boundary::failedOperation(lcQuorinBatch, e, m_member.className, "closing the work file:");
    }
    app.Quit();
    app.setDisplayAlerts(true);
    return result;
}

bool BatchWriter::TransMoshikomisho(excel::Application &objExcel, const QString &strToolId,
                                    const QString &strSaveFileName, const QString &strSheetPassword, bool bHikae)
{
    try {
        const std::optional<QString> folder = plenora::kit::templateFolder();
        if (!folder)
            throw QuorinError(QuorinError::Code::MissingPath, QStringLiteral("Template"));
        // The connection the program keeps for the work tables.
        std::shared_ptr<platform::db::Database> db;
        if (!plenora::CLS_SYSTEM().setKeptDatabase(db, QStringLiteral("WorkTable"), QStringLiteral(" ")))
            throw QuorinError(QuorinError::Code::MissingPath, QStringLiteral("WorkTable"));
        // Read in descending order because each sheet is placed directly after the first one: 3,
        // 2, 1 end up as Sheet1, 1, 2, 3.
        platform::db::Recordset insured = db->openRecordset(
            QStringLiteral("SELECT * FROM T_HihokenshaJyoho WHERE Id_Tool = ? ORDER BY Id_Hihokensha DESC"),
            {strToolId});
        // A tool id without insured counts as a failure, so the caller does not save an empty
        // workbook.
        if (insured.eof()) {
            qCWarning(lcQuorinBatch) << m_member.className << "found no insured of" << strToolId;
            return false;
        }
        const BatchEntries entries = m_member.entries();
        const QString sheetName = bHikae ? QStringLiteral("被保険者控") : QStringLiteral("保険会社提出用");
        // Each template is closed unsaved on every way out, also when a step raises.
        plenora::kit::InsuredSheetRun run;
        run.templateFile = m_member.templateName;
        // The template is closed unsaved right after: its filled sheet goes
        // over whole instead of as a copy.
        run.moveSheet = true;
        // Captures by reference, which holds because runInsuredSheets is called within this method
        // while the connection, entries and sheet name still exist.
        run.fill = [&](plenora::kit::TemplateRun &,
                       const platform::db::Recordset &row) -> std::optional<plenora::kit::FilledSheet> {
            // The template's first sheet is the original and its second the copy. This selection
            // is what every put() below writes to.
            objExcel.Sheets(bHikae ? 2 : 1).Select();
            // All text boxes are emptied first because the writers skip missing values; text
            // already in a skipped box would otherwise be printed. The index is 1-based.
            const int boxes = objExcel.ActiveSheet().TextBoxes().Count();
            for (int i = 1; i <= boxes; ++i)
                objExcel.ActiveSheet().TextBoxes(i).Characters().setText(QString());

            const QString baseDate = textOf(row.field(QStringLiteral("KeisanKijyunbi")));
            writeInsured(objExcel, m_member, row, bHikae);

            const QVariant id = row.field(QStringLiteral("Id_Hihokensha"));
            const std::vector<BatchProductRow> rows = productRows(*db, strToolId, id);
            // writeProducts expects a main contract in the first row, so an insured without
            // products raises instead of yielding a sheet without them.
            if (rows.empty())
                throw QuorinError(QuorinError::Code::BadNumber,
                                  QStringLiteral("insured %1 has no product line").arg(textOf(id)));
            writeProducts(objExcel, m_member, rows);

            if (!bHikae)
                writeOriginalsOnly(objExcel, m_member, entries,
                                   textOf(row.field(QStringLiteral("Hihokensha_ShokugyoCode"))));
            // Unlike the birth date, the base date is required: an empty one raises in
            // eightDigitDate().
            put(objExcel, QStringLiteral("txtKeyakuHi"),
                text::Format(eightDigitDate(baseDate), QStringLiteral("yyyy/mm/dd")));
            put(objExcel, QStringLiteral("txtPage1"), QStringLiteral("1"));
            put(objExcel, QStringLiteral("txtPage2"), QStringLiteral("1"));

            // The sheet handed back is whichever is active, so this name must belong to the sheet
            // selected by position above.
            objExcel.Sheets(sheetName).Select();
            return plenora::kit::FilledSheet{&objExcel.ActiveSheet(), {}};
        };
        run.nameOfCopy = [](const platform::db::Recordset &row, excel::Worksheet &copy) {
            const QVariant age = row.field(QStringLiteral("Hihokensha_Age"));
            return batchSheetName(textOf(row.field(QStringLiteral("Id_Hihokensha"))),
                                  textOf(row.field(QStringLiteral("Hihokensha_Shimei"))),
                                  age.isNull() ? QString() : text::Format(age.toLongLong(), QStringLiteral("0歳")),
                                  textOf(copy.Cells(10, 3).Value()));
        };
        run.finished = [](plenora::kit::TemplateRun &tpl, excel::Worksheet &copy) {
            // Finished: kept as XML until the save, so that a group of a
            // thousand insured does not hold a thousand parsed drawings.
            copy.compact();
            // The application's unqualified sheet calls act on the active workbook, so the
            // template's is made active again.
            tpl.book().Activate();
        };
        return plenora::kit::runInsuredSheets(objExcel, *folder, insured, strSaveFileName, strSheetPassword, run);
    } catch (const std::exception &e) {
        platform::boundary::failedOperation(lcQuorinBatch, e, m_member.className, "stopped:");
        return false;
    }
}

// --- registration ----------------------------------------------------------------

std::unique_ptr<BatchWriter> makeBatchWriter(const QString &kind)
{
    const BatchMember *member = batchMember(kind);
    // The writer keeps a reference to the member, not a copy, so the table behind batchMembers()
    // must outlive every writer.
    return member ? std::make_unique<BatchWriter>(*member) : nullptr;
}

const BatchMember *batchMember(const QString &kind)
{
    // Iterates by reference because the address of the entry is returned; a copy in the loop would
    // leave a dangling pointer.
    for (const BatchMember &m : batchMembers())
        if (m.kind == kind)
            return &m;
    return nullptr;
}

void registerBatchWriters()
{
    // The factory holds its own copy of the kind and looks the member up when it is called, so a
    // new entry in batchMembers() needs no change here.
    for (const BatchMember &m : batchMembers())
        QuorinKinds::registerKind(m.kind, {}, {}, [kind = m.kind] { return makeBatchWriter(kind); });
}

} // namespace quorin
