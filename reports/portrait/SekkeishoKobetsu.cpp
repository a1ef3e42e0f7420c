// The individual illustration (個別設計書): one sheet "ご契約の推移" per insured,
// highest insured number first, with the header, the product lines and their
// extra rows, the notes of the product databases, the premium block, and the
// value table over one page or as many as the projection needs.
#include "reports/portrait/CLS_CHOHYO.h"
#include "reports/portrait/PortraitLog.h"
#include "reports/portrait/ValueColumns.h"

#include "reports/texts/ReportTexts.h"
#include "reports/texts/ReportError.h"

#include "writers/kit/TemplateFolder.h"
#include "writers/kit/TemplateRun.h"

#include "calc/screenstate/HosyouScreenState.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/db/Recordset.h"
#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/text/Format.h"
#include "platform/text/Money.h"
#include "platform/text/StringRules.h"
#include "platform/ui/Seams.h"

#include <QDate>

#include <array>
#include <cmath>
#include <vector>

namespace plenora::reports {

using namespace Qt::StringLiterals;
using platform::db::Database;
using platform::db::Recordset;
using platform::excel::Worksheet;
using platform::text::Money;

namespace {

// Rows of the line area: the main line is on row 13; the first page of the
// usual layout ends it at the premium row.
constexpr int kFirstLineRow = 13;

// One row of the insured table, as the sheet needs it.
struct Insured
{
    // Selects the product lines and the projection of this insured and starts the name of the
    // output sheet.
    int id = 0;
    // A value other than 0 selects the "_Z" template and switches the plain value columns off,
    // even for a yearly table.
    int zennokaisu = 0;
    // Kept as text because it is used in two ways: as a date in the header (J3) and as a number
    // compared with Date_From and Date_To of the notes.
    QString kijyunbi;
    QString keiyakusha;
    QString hihokensha;
    QVariant seinengappi;
    int age = 0;
    QString seibetsu;
    QString uketoriShibo;
    QString uketoriManki;
    QString haraikomihouhou;
    QVariant gokei;
    QVariant zenno;
    QVariant shokai;
    QString yuryotai;
    qint64 jikkozeiritsuRaw = 0;
};

// Reads all rows into memory before any sheet is made. The descending order fixes the order of the
// output, since each finished sheet is copied behind the last one.
std::vector<Insured> readInsured(Database &work, const QString &toolId)
{
    std::vector<Insured> all;
    Recordset rs = work.openRecordset(
        u"SELECT Id_Hihokensha, Zennokaisu, KeisanKijyunbi, Keiyakusha_Shimei, Hihokensha_Shimei, "
        u"Hihokensha_Seinengappi, Hihokensha_Age, Hihokensha_SeibetsuCode, Uketorinin_Shibo_Shimei, "
        u"Uketorinin_Manki_Shimei, Haraikomihouhou, Hokenryo_Gokei, Hokenryo_Zenno, Hokenryo_Shokai, "
        u"Yuryotai, Jikkozeiritsu FROM T_HihokenshaJyoho WHERE Id_Tool = ? "
        u"ORDER BY Id_Hihokensha DESC"_s,
        {toolId});
    for (; !rs.eof(); rs.moveNext()) {
        Insured in;
        in.id = rs.field(0).toInt();
        in.zennokaisu = rs.field(1).toInt();
        in.kijyunbi = rs.field(2).toString();
        in.keiyakusha = trimmedText(rs.field(3));
        in.hihokensha = trimmedText(rs.field(4));
        in.seinengappi = rs.field(5);
        in.age = rs.field(6).toInt();
        in.seibetsu = rs.field(7).toString();
        in.uketoriShibo = trimmedText(rs.field(8));
        in.uketoriManki = trimmedText(rs.field(9));
        in.haraikomihouhou = rs.field(10).toString();
        // The three premiums become yen here and can go into cells as they are; Jikkozeiritsu
        // stays raw, as taxRateText() takes it in that form.
        in.gokei = yenValue(rs.field(11));
        in.zenno = yenValue(rs.field(12));
        in.shokai = yenValue(rs.field(13));
        in.yuryotai = rs.field(14).toString();
        in.jikkozeiritsuRaw = rs.field(15).toLongLong();
        all.push_back(std::move(in));
    }
    return all;
}

// One product line of the insured, in Id_Shohin order.
struct Line
{
    int idShohin = 0;
    QString code;
    QString kata;
    QString shohinmeiStored; // trimmed name, two blanks, trimmed kata name
    QString hoki;
    QString hara;
    // Ten thousand raw units make one yen: 12,345,670,000 raw is 1,234,567 yen, which a DI2 row
    // prints as 123万円.
    qint64 amountRaw = 0;
    QVariant premium;
    QString marks; // D7: high-amount and preferred-rate marks
    int hokenkikanYear = 0;
    int haraikomikikanYear = 0;
    QString yuryotaiFlag;
    QString kogakuFlag;
    QVariant koshingo;
};

// The ascending order matters: planLines() and the term of the value table take the first element
// as the main line.
std::vector<Line> readLines(Database &work, const QString &toolId, int insured)
{
    std::vector<Line> lines;
    Recordset rs =
        work.openRecordset(u"SELECT Id_Shohin, Hoken_ShohinCode, Hoken_KataCode, Hoken_ShohinMeisho, Hoken_KataMeisho, "
                           u"Hoken_Hokenkikan_Hyoji, Hoken_Haraikomikikan_Hyoji, Hoken_Hokenkingaku, Hoken_Hokenryo, "
                           u"Hoken_KogakuwaribikiFlag, Hoken_YuryotaiFlag, Hoken_Hokenkikan_Year, "
                           u"Hoken_Haraikomikikan_Year, Hoken_KoshingoHokenryo FROM T_SekkeiJyoho "
                           u"WHERE Id_Tool = ? AND Id_Hihokensha = ? ORDER BY Id_Shohin"_s,
                           {toolId, insured});
    for (; !rs.eof(); rs.moveNext()) {
        Line line;
        line.idShohin = rs.field(0).toInt();
        line.code = rs.field(1).toString();
        line.kata = rs.field(2).toString();
        // Without a kata name the text ends in the two separating blanks, so planLines() trims it
        // before it compares names.
        line.shohinmeiStored = trimmedText(rs.field(3)) + u"  "_s + trimmedText(rs.field(4));
        // A term "終身" stands alone; any other gets 満了, a payment term 払込
        // unless it is a single premium.
        const QString hoki = rs.field(5).toString();
        line.hoki = hoki == u"終身" ? hoki : hoki + u"満了"_s;
        const QString hara = rs.field(6).toString();
        line.hara = hara == u"一時払" ? hara : hara + u"払込"_s;
        line.amountRaw = rs.field(7).toLongLong();
        line.premium = yenValue(rs.field(8));
        line.kogakuFlag = rs.field(9).toString();
        line.yuryotaiFlag = rs.field(10).toString();
        // With one flag empty the joined text would start or end with the blank between them; the
        // trim removes it, and two empty flags give an empty mark.
        line.marks = trimBlanks(line.kogakuFlag + u' ' + line.yuryotaiFlag);
        line.hokenkikanYear = rs.field(11).toInt();
        line.haraikomikikanYear = rs.field(12).toInt();
        line.koshingo = rs.field(13);
        lines.push_back(std::move(line));
    }
    return lines;
}

// The working values of one insured that the value table takes over.
struct PassState
{
    QString mainCode;
    QString planMarker; // "CI1", "WT2" or ""
    QString mainKata;   // CI1 only
    // Set only under the main codes LT4, WL6 and WK3. In the plain layout the value table then
    // needs a line with code DR2.
    bool disabilityRider = false;
    // Cleared only for a WV2 main line with payment term 99, and read only for WV2.
    bool deathCover = true;
    QString intention;
};

// One row of the line area as the rule of the main product writes it.
struct SheetLine
{
    QString a;
    bool lineColumns = false; // G to J (and L when `withMarks`) are written
    bool withMarks = false;
    QVariant g, h, i, j, l;
};

// The rows the main product's rule writes from row 13, extra rows included.
// The all-columns rule of the other products is marked by `fullRows`.
struct LinePlan
{
    std::vector<SheetLine> rows;
    bool fullRows = false;
};

// The name compared is product and kata name joined, so it matches only when the line has no kata
// name.
bool isMedicalAdvance(const QString &name) { return name == u"先進医療給付特約(12)"; }

// Turns the product lines into sheet rows without touching Excel, so the caller can count the rows
// and choose a template before it opens one. On the way it records in the state what the value
// table needs later: main code, plan marker, rider and death cover. Without lines it returns an
// empty plan and leaves the main code empty; the caller raises the error for that.
LinePlan planLines(const std::vector<Line> &lines, const HosyouScreenState &screen, PassState &state)
{
    LinePlan plan;
    if (lines.empty())
        return plan;
    const Line &main = lines.front();
    const QString code = main.code;
    state.mainCode = code;
    static const QStringList withMarks = {u"DI2"_s, u"LT4"_s, u"WL6"_s, u"WK3"_s};
    static const QStringList known = {u"WO1"_s, u"WU1"_s, u"WQ2"_s, u"CI1"_s, u"CS3"_s, u"WV2"_s,
                                      u"DI2"_s, u"LT4"_s, u"WL6"_s, u"WK3"_s, u"WT2"_s, u"WS2"_s};
    // A main code not listed gets one plain row per line with all columns, marks included, and no
    // extra rows. LU1 comes this way too, although the value table has rules of its own for it.
    if (!known.contains(code)) {
        plan.fullRows = true;
        for (const Line &line : lines) {
            SheetLine row;
            row.a = line.shohinmeiStored;
            row.lineColumns = true;
            row.withMarks = true;
            row.g = line.hoki;
            row.h = line.hara;
            row.i = yenValue(line.amountRaw);
            row.j = line.premium;
            row.l = line.marks;
            plan.rows.push_back(row);
        }
        return plan;
    }
    if (code == u"CI1") {
        state.planMarker = u"CI1"_s;
        state.mainKata = main.kata;
    } else if (code == u"WT2") {
        state.planMarker = u"WT2"_s;
    }
    const auto extra = [&plan](const QString &text) {
        SheetLine row;
        row.a = text;
        plan.rows.push_back(row);
    };
    for (const Line &line : lines) {
        // Compares addresses, which works because both are references into the same vector; a loop
        // over copies would find no main line.
        const bool isMain = &line == &main;
        const QString name = trimBlanks(line.shohinmeiStored);
        SheetLine row;
        row.a = line.shohinmeiStored;
        row.lineColumns = true;
        row.withMarks = withMarks.contains(code);
        row.g = line.hoki;
        row.h = line.hara;
        row.i = yenValue(line.amountRaw);
        row.j = line.premium;
        row.l = line.marks;
        QString carried; // the rest of a long CI1 name, on the next row
        if (code == u"WO1" || code == u"WU1" || code == u"WV2" || code == u"WT2" || code == u"WS2") {
            // The text takes the place of the amount in column I, since this rider has no fixed
            // sum to show.
            if (isMedicalAdvance(name))
                row.i = u"技術料と同額*"_s;
        } else if (code == u"WQ2") {
            if (name == u"限定告知型先進医療給付特約")
                row.i = u"技術料と同額*"_s;
        } else if (code == u"CS3") {
            if (name == u"ガン先進医療給付特約(12)")
                row.i = u"技術料と同額*"_s;
        } else if (code == u"DI2") {
            // DI2 prints its amount in whole 万円, cut down.
            row.i = platform::text::Format(line.amountRaw / 10000 / 10000, u"#,##0万円"_s);
        } else if (code == u"LT4" || code == u"WL6" || code == u"WK3") {
            if (name == u"生活障害保障型逓減定期保険特約")
                state.disabilityRider = true;
        }
        if (isMain) {
            if (code == u"WV2")
                row.a = u"無解約払いもどし金型終身医療保険(12)"_s;
            // The number is compared, not the text, so "01" counts as 1 as well. A blank kata
            // gives 0 and adds nothing.
            if ((code == u"WO1" || code == u"WU1") && main.kata.toInt() == 1 && !main.kata.trimmed().isEmpty())
                row.a += u"  無事故割引特則付"_s;
            // A CI1 name of 30 characters puts 26 on the main row and the other 4 on the row
            // below. That row counts towards the space the layout must provide.
            if (code == u"CI1" && line.shohinmeiStored.size() > 26) {
                carried = line.shohinmeiStored.mid(26);
                row.a = line.shohinmeiStored.left(26);
            }
        }
        plan.rows.push_back(row);
        // The order of these calls is the order on the sheet: main row, rest of its name, its
        // extra rows, then the next line.
        if (!carried.isEmpty())
            extra(carried);
        if (isMain) {
            if ((code == u"WO1" || code == u"WU1") && main.haraikomikikanYear == 99)
                extra(u"  死亡保険金不担保特約(入院保障保険(終身型 09)用)"_s);
            if (code == u"WQ2" && main.haraikomikikanYear == 99)
                extra(u"  死亡保険金不担保特約(限定告知型終身医療保険(無解約払戻金型)用)"_s);
            if (code == u"WV2") {
                if (main.haraikomikikanYear == 99) {
                    extra(u"  死亡保険金不担保特約（無解約払もどし金型終身医療保険(12)用）"_s);
                    state.deathCover = false;
                }
                // The kata comes from the coverage screen, not from the work table, so the screen
                // must still show the design being printed. A text other than the three tested
                // here adds no row.
                const QString kata = screen.text(HosyouControl::cbKei, 0);
                if (kata == u"生習病・Ｐ免特則") {
                    extra(u"  生活習慣病入院給付特則"_s);
                    extra(u"  ３大疾病診断保険料払込免除特則"_s);
                } else if (kata == u"Ｐ免特則") {
                    extra(u"  ３大疾病診断保険料払込免除特則"_s);
                } else if (kata == u"生習病特則") {
                    extra(u"  生活習慣病入院給付特則"_s);
                }
            }
        }
        if (code == u"CS3" && name == u"ガン入院給付特約")
            extra(u"主契約に上皮内新生物治療給付特約が付加されている場合の特則付"_s);
    }
    return plan;
}

// Writes the plan from row 13 in one of two ways. A full plan is pasted as one block over columns
// A to L. Otherwise cells are set one by one: columns B to F and K are not touched, and an extra
// row writes column A only.
void writeLines(Worksheet &sheet, const LinePlan &plan)
{
    if (plan.fullRows) {
        RowTable table(12);
        for (const SheetLine &row : plan.rows)
            table.addRow({row.a, QString(), QString(), QString(), QString(), QString(), row.g, row.h, row.i, row.j,
                          QString(), row.l});
        sheet.Cells(kFirstLineRow, 1).CopyFromRecordset(table);
        return;
    }
    int r = kFirstLineRow;
    for (const SheetLine &row : plan.rows) {
        sheet.Cells(r, 1).setValue(row.a);
        if (row.lineColumns) {
            sheet.Cells(r, 7).setValue(row.g);
            sheet.Cells(r, 8).setValue(row.h);
            sheet.Cells(r, 9).setValue(row.i);
            sheet.Cells(r, 10).setValue(row.j);
            if (row.withMarks)
                sheet.Cells(r, 12).setValue(row.l);
        }
        ++r;
    }
}

// Lists the numbers of the intention flags that at least one product line sets. Flags 1 and 3 give
// "意向確認書：1,3,"; the comma at the end is cut when the footer is written. With lines but no flag the
// bare heading remains.
QString intentionText(Database &work, const QString &toolId, int insured)
{
    Recordset rs =
        work.openRecordset(u"SELECT SUM(K.Flag01), SUM(K.Flag02), SUM(K.Flag03), SUM(K.Flag04), SUM(K.Flag05), "
                           u"SUM(K.Flag06), SUM(K.Flag07), SUM(K.Flag08), SUM(K.Flag09) "
                           u"FROM T_SekkeiJyoho AS S LEFT JOIN T_Ikokakunin AS K "
                           u"ON S.Hoken_KataCode = K.KataCode AND S.Hoken_ShohinCode = K.ShohinCode "
                           u"WHERE S.Id_Tool = ? AND S.Id_Hihokensha = ? GROUP BY S.Id_Tool, S.Id_Hihokensha"_s,
                           {toolId, insured});
    // Thanks to GROUP BY, a design without lines gives no row at all, where a bare SUM would give
    // one row of nulls.
    if (rs.eof())
        return {};
    QString text = u"意向確認書："_s;
    for (int n = 1; n <= 9; ++n) {
        // SUM is null when no line has a matching T_Ikokakunin row; null converts to 0, so the
        // flag counts as not set.
        if (rs.field(n - 1).toLongLong() > 0)
            text += QString::number(n) + u',';
    }
    return text;
}

// The header texts that continuation pages repeat.
struct HeaderTexts
{
    QVariant b1, j2, j3, k8;
};

// Fills the head of the first page and returns four values for later use. They are read back from
// the cells after writing, so that the other pages get what Excel holds. An empty name, a birth
// date of "0" or a sex code other than 1 and 2 leaves its cell as the template has it, and in the
// last case k8 stays invalid.
HeaderTexts writeHeader(Worksheet &sheet, const Insured &in)
{
    HeaderTexts header;
    sheet.Range(u"B1"_s).setValue(u"個別設計書"_s);
    header.b1 = sheet.Range(u"B1"_s).Value();
    sheet.Range(u"J2"_s).setValue(eraDate(platform::ui::seams().clock().today(), EraForm::Long));
    header.j2 = sheet.Range(u"J2"_s).Value();
    sheet.Range(u"J3"_s).setValue(eraDate(workTableDate(in.kijyunbi), EraForm::Long));
    header.j3 = sheet.Range(u"J3"_s).Value();
    if (!in.keiyakusha.isEmpty())
        sheet.Range(u"D6"_s).setValue(in.keiyakusha + u"  様"_s);
    if (!in.hihokensha.isEmpty())
        sheet.Range(u"D8"_s).setValue(in.hihokensha + u"  様"_s);
    const QString birth = trimmedText(in.seinengappi);
    if (!birth.isEmpty() && birth != u"0")
        sheet.Range(u"G8"_s).setValue(eraDate(workTableDate(birth), EraForm::Birth));
    sheet.Range(u"I8"_s).setValue(platform::text::Format(in.age, u"0歳"_s));
    if (in.seibetsu == u"1" || in.seibetsu == u"2") {
        sheet.Range(u"K8"_s).setValue(in.seibetsu == u"1" ? u"男性"_s : u"女性"_s);
        header.k8 = sheet.Range(u"K8"_s).Value();
    }
    // The death beneficiary is written only when contractor and insured differ. The comparison is
    // of the trimmed names, so two spellings of one name count as different.
    if (in.keiyakusha != in.hihokensha)
        sheet.Range(u"D10"_s).setValue(in.uketoriShibo);
    sheet.Range(u"I10"_s).setValue(in.uketoriManki);
    return header;
}

// Notes of the product databases, the preferred-rate and high-amount flags.
struct NotesResult
{
    // The first free row below the notes. writeNotes() and then writePreferredRate() move it on,
    // and the high-amount remark is placed from it.
    int nextRow = 0;
    bool yuryotai = false;
    bool kogaku = false;
    // Element 0 says that a note was found at all; elements 1 to 10 are the IDs to look up in
    // T_YuryotaiMongon.
    std::array<bool, 11> yuryotaiNotes{};
};

// Moves the caller's row on by one, so that successive notes stand below one another whichever
// query they come from.
void writeNote(Worksheet &sheet, int &row, const QVariant &mongon1, const QVariant &mongon2)
{
    sheet.Cells(row, 2).setValue(trimmedText(mongon1));
    sheet.Cells(row, 3).setValue(trimmedText(mongon2));
    ++row;
}

// Opens the product database of each line and writes the notes valid on the base date, both ends
// of the period included. It also collects the two flags and the preferred-rate indexes; the texts
// for those follow later in writePreferredRate(), below all product notes. Two lines with the same
// kata write their notes twice, whereas a repeated index is only marked once.
NotesResult writeNotes(Worksheet &sheet, const std::vector<Line> &lines, int firstRow, const QString &kijyunbi)
{
    NotesResult result;
    result.nextRow = firstRow;
    // A base date that is not a number becomes 0 here and then fails the period check of notes
    // that start later than 0.
    const qint64 base = kijyunbi.toLongLong();
    for (const Line &line : lines) {
        const std::shared_ptr<Database> product = openDatabase(u"ShohinJyoho"_s, line.code);
        {
            Recordset notes = product->openRecordset(
                u"SELECT Mongon1, Mongon2 FROM T_Mongon WHERE KataCode = ? AND Category = 'Sekkeisho' "
                u"AND Date_From <= ? AND Date_To >= ? ORDER BY HyojiJyun"_s,
                {line.kata, base, base});
            for (; !notes.eof(); notes.moveNext())
                writeNote(sheet, result.nextRow, notes.field(0), notes.field(1));
        }
        if (!trimBlanks(line.yuryotaiFlag).isEmpty()) {
            result.yuryotai = true;
            Recordset note =
                product->openRecordset(u"SELECT Mongon1 FROM T_Mongon WHERE KataCode = ? AND Category = 'Yuryotai' "
                                       u"AND Date_From <= ? AND Date_To >= ? ORDER BY HyojiJyun"_s,
                                       {line.kata, base, base});
            if (!note.eof()) {
                bool ok = false;
                const int index = trimmedText(note.field(0)).toInt(&ok);
                // The range check protects the array of 11 elements. An index of 0 is accepted but
                // marks only element 0, so no further text is looked up for it.
                if (!ok || index < 0 || index > 10)
                    throw ReportError(ReportError::Code::MissingData,
                                      u"preferred-rate note index of "_s + line.code + u" is not 0 to 10"_s);
                result.yuryotaiNotes[0] = true;
                result.yuryotaiNotes[std::size_t(index)] = true;
            }
        }
        if (!trimBlanks(line.kogakuFlag).isEmpty())
            result.kogaku = true;
    }
    return result;
}

// Uses three rows from the premium row on, with labels in column H and amounts in J. With premium
// row 19 the total stands in J19, the advance payment in J20 and the first payment in J21.
void writePremiumBlock(Worksheet &sheet, int premiumRow, const Insured &in)
{
    sheet.Cells(premiumRow, 8).setValue(F_GetHaraikataHyoji(in.haraikomihouhou));
    sheet.Cells(premiumRow + 1, 8).setValue(in.zennokaisu);
    sheet.Cells(premiumRow, 10).setValue(in.gokei);
    sheet.Cells(premiumRow + 1, 10).setValue(in.zenno);
    sheet.Cells(premiumRow + 2, 10).setValue(in.shokai);
}

// Runs only when a line carries the preferred-rate flag. It writes the rate's name in column A of
// the premium row, then adds the common notes from nextRow on, in ascending index order.
void writePreferredRate(Worksheet &sheet, int premiumRow, const Insured &in, NotesResult &notes)
{
    {
        const std::shared_ptr<Database> screen = openDatabase(u"GamenCtrl"_s);
        Recordset rs = screen->openRecordset(
            u"SELECT Yuryotai_Seishikimeisho FROM T_YURYOTAI WHERE Yuryotai_Code = ?"_s, {in.yuryotai});
        if (!rs.eof())
            sheet.Cells(premiumRow, 1).setValue(u"優良体料率特約付加：  "_s + rs.field(0).toString());
    }
    // A flagged line whose product has no 'Yuryotai' note leaves element 0 unset; the name of the
    // rate is then all that appears.
    if (!notes.yuryotaiNotes[0])
        return;
    const std::shared_ptr<Database> common = openDatabase(u"Kyotsu"_s);
    for (int k = 1; k <= 10; ++k) {
        if (!notes.yuryotaiNotes[std::size_t(k)])
            continue;
        Recordset rs = common->openRecordset(
            u"SELECT Mongon1, Mongon2 FROM T_YuryotaiMongon WHERE ID = ? AND Category = 'Sekkeisho' "
            u"ORDER BY HyojiJyun"_s,
            {k});
        for (; !rs.eof(); rs.moveNext())
            writeNote(sheet, notes.nextRow, rs.field(0), rs.field(1));
    }
}

// Adds up the raw renewal premiums and converts only the sum. Null counts as 0, and a sum of 0
// leaves the cell as it is.
void writeRenewal(Worksheet &sheet, int premiumRow, const std::vector<Line> &lines)
{
    qint64 sum = 0;
    for (const Line &line : lines)
        sum += line.koshingo.toLongLong();
    if (sum == 0)
        return;
    sheet.Cells(premiumRow + 2, 8)
        .setValue(u"[参考]次回更新後 初回保険料  "_s + platform::text::Format(Money::fromRaw(sum), u"#,##0"_s)
                  + u"円  "_s);
}

// Halves the first year's cells of the first page (WQ2 and LU1 show their
// first-year premium total at half when no advance payments are made).
void halveFirstYear(Worksheet &sheet, const QString &mainCode, bool monthly, int firstRow,
                    const HosyouScreenState &screen)
{
    // An exact comparison with "0": an empty field on the screen also ends the method without
    // halving.
    if (screen.text(HosyouControl::txtBeforeCnt) != u"0")
        return;
    // The number of rows that make up the first year: twelve in a monthly table, one in a yearly
    // one. Other main codes keep 0, so the loop does not run; LU1 is halved only in a yearly
    // table.
    int cells = 0;
    if (mainCode == u"WQ2")
        cells = monthly ? 12 : 1;
    else if (mainCode == u"LU1" && !monthly)
        cells = 1;
    for (int r = firstRow; r < firstRow + cells; ++r) {
        platform::excel::Range cell = sheet.Cells(r, 3);
        const QVariant value = cell.Value();
        bool ok = false;
        const double number = value.toDouble(&ok);
        // A blank cell or a text is left alone, so a short table does not get zeros in its unused
        // rows.
        if (!value.isValid() || !ok)
            continue;
        // The default rounding mode rounds a half to the even number.
        cell.setValue(std::nearbyint(number) / 2.0);
    }
}

// Builds names such as "2_<name>_(3)" for the third page of insured 2, or "2_<name>" for a single
// page. Without a name, age and sex stand in, as in "2_45歳男性". The sex comes from the saved header
// for the multi-page table, because the continuation pages do not get a K8 from this code.
QString pageName(const Insured &in, const HeaderTexts &header, const QVariant &k8, bool allYears, int page)
{
    const QString prefix = QString::number(in.id) + u'_';
    const QString suffix = allYears ? u"_("_s + QString::number(page) + u')' : QString();
    if (!in.hihokensha.isEmpty())
        return safeSheetName(prefix, in.hihokensha, suffix);
    const QString sex = (allYears ? header.k8 : k8).toString();
    return safeSheetName(prefix, platform::text::Format(in.age, u"0歳"_s) + sex, suffix);
}

// The inputs of one insured's value table. Most members are references to locals of the section's
// loop, so a job must not outlive the pass that made it; the columns and the projection are its
// own.
struct ValueTableJob
{
    const PortraitSectionArgs &args;
    kit::TemplateRun &tpl;
    Worksheet &first;
    const Insured &in;
    const PassState &state;
    const HeaderTexts &header;
    // "25" or "19": the number of value rows on the first page, and as a number the Type looked up
    // in T_Hyojinen.
    QString layoutType;
    int premiumRow = 0;
    // Used only by the one-page table, as the Hokenkikan value of T_Hyojinen.
    int termYears = 0;
    ColumnSet columns;
    std::vector<Projection> projection;
};

QString withoutTrailingComma(const QString &text) { return text.endsWith(u',') ? text.chopped(1) : text; }

// Writes pages until one has no rows, hands each over as it is finished, and closes the template
// itself. The first page uses the sheet already filled with header and lines; the others are
// copies of the template's continuation sheet. The number of rows decides where a page starts, so
// 80 yearly rows in the 25-row layout give years 1 to 25, 26 to 71 and 72 to 80.
void writeAllYears(ValueTableJob &job)
{
    const bool monthly = job.columns.monthly;
    const bool lu1 = job.state.mainCode == u"LU1";
    const bool wq2 = job.state.mainCode == u"WQ2";
    // The calendar serves as a counter, with the year 2000 as policy year 0. It starts one step
    // before the first period, since each page begins by moving one step on, and addMonths() takes
    // care of the change of year.
    QDate cursor = monthly ? QDate(2000, 12, 1) : QDate(2000, 1, 1);
    // Year and month as one comparable number: January 2003 gives 301, month 1 of policy year 3.
    const auto key = [](const QDate &d) { return (d.year() - 2000) * 100 + d.month(); };
    Worksheet *lastCopy = nullptr;
    int lastFooter = 0;
    for (int k = 1;; ++k) {
        const int n = k == 1 ? (job.layoutType == u"25" ? 25 : 19) : 46;
        Worksheet *page = &job.first;
        if (k >= 2) {
            // The copy goes behind the last sheet of the template workbook, not of the output, and
            // page 2 is called "ご契約の推移_22" there. The final name is set only on the copy in the
            // output workbook.
            Worksheet &model = job.tpl.book().Sheets(u"ご契約の推移_2"_s);
            model.Activate();
            Worksheet &copy = model.CopyAfter(job.tpl.book().Sheets(job.tpl.book().Sheets().Count()));
            copy.setName(u"ご契約の推移_2"_s + QString::number(k));
            page = &copy;
        }
        int startKey = 0;
        int endKey = 0;
        if (monthly) {
            // With 25 rows the first page runs from key 101 to 301, and the next one starts at
            // 302. The cursor stays on the last period of the page.
            cursor = cursor.addMonths(1);
            startKey = key(cursor);
            cursor = cursor.addMonths(n - 1);
            endKey = key(cursor);
        } else {
            // Yearly pages end on month 12: 25 rows give the keys 112 to 2512, and the next page
            // starts at 2612.
            cursor = cursor.addYears(1);
            startKey = (cursor.year() - 2000) * 100 + 12;
            cursor = cursor.addYears(n - 1);
            endKey = (cursor.year() - 2000) * 100 + 12;
        }
        // The first value row. The two usual layouts start at rows 29 and 35 and both end at row
        // 53, so what stands below the table has the same place in either. The column headings sit
        // in the two rows above this one.
        const int r = k == 1 ? job.premiumRow + (lu1 ? 11 : 10) : 8;
        const int f = k == 1 ? (lu1 ? 58 : 61) : (wq2 ? 57 : 59);
        if (k >= 2) {
            page->Range(u"B1"_s).setValue(job.header.b1);
            page->Range(u"J2"_s).setValue(job.header.j2);
            page->Range(u"J3"_s).setValue(job.header.j3);
        }
        RowTable rows(job.columns.columnCount());
        for (const Projection &p : job.projection) {
            const int rowKey = p.year * 100 + p.month;
            if (rowKey >= startKey && rowKey <= endKey)
                rows.addRow(job.columns.row(p));
        }
        // The end of the projection is noticed only here, after a further page has been copied;
        // closing the template unsaved drops that copy. A projection without rows produces no
        // sheet. A gap as long as a whole page would also end the table.
        if (rows.rowCount() == 0) {
            job.tpl.close();
            // Only the last page gets a print area. It is set on the copy in the output workbook,
            // which is still open after the template has closed.
            if (lastCopy != nullptr)
                lastCopy->PageSetup().setPrintArea(u"$A$1:$L$"_s + QString::number(lastFooter));
            return;
        }
        page->Cells(r - 2, 2).setValue(monthly ? u"経過\n年月"_s : u"経過\n年数"_s);
        page->Cells(r - 1, 2).setValue(monthly ? u"（年-月）"_s : u"（年）"_s);
        page->Cells(r + n + 2, 3).setValue(valueTableNote(monthly));
        if (job.args.bTaxHyoji) {
            page->Cells(r - 3, 10).setValue(taxRateText(job.in.jikkozeiritsuRaw));
        } else {
            // Without tax columns their headings and the remarks about them are removed. In the
            // usual layouts these are rows 55, 57 and 58 of columns B and C; row 56 holds the note
            // written just above and must stay.
            clearTaxHeadings(*page, job.columns.plain, r - 2, r + n - 1);
            if (k == 1) {
                for (const int row : {f - 6, r + n + 1, r + n + 3, r + n + 4})
                    job.first.Range(u"B"_s + QString::number(row) + u":C"_s + QString::number(row)).ClearContents();
            }
        }
        page->Cells(f, 12).setValue(identificationLine(job.args));
        if (k == 1)
            page->Cells(f, 1).setValue(withoutTrailingComma(job.state.intention));
        // Only the plain columns have a death benefit heading that depends on the product. An
        // empty heading means the template's own text stays.
        if (job.columns.plain) {
            const QString heading = deathBenefitHeading(job.state.planMarker, job.state.mainKata);
            if (!heading.isEmpty())
                page->Cells(r - 2, 3).setValue(heading);
        }
        page->Cells(r, 2).CopyFromRecordset(rows);
        // Comes after the paste, as it changes the pasted cells, and before finishSheet(), which
        // protects and copies the page. Later pages do not contain the first year.
        if (k == 1)
            halveFirstYear(*page, job.state.mainCode, monthly, r, job.args.screen);
        page->Select();
        Worksheet &copy = finishSheet(*page, job.args);
        copy.setName(pageName(job.in, job.header, QVariant(), true, k));
        lastCopy = &copy;
        lastFooter = f;
    }
}

// Writes the selected years on the first page only and closes the template itself. T_Hyojinen
// gives the years for this layout and term in its own row order; a listed year without projection
// rows is skipped, and in a monthly table all rows of a listed year are taken.
void writeOnePage(ValueTableJob &job)
{
    const bool lu1 = job.state.mainCode == u"LU1";
    const std::shared_ptr<Database> work = openDatabase(u"WorkTable"_s);
    RowTable rows(job.columns.columnCount());
    {
        Recordset years =
            work->openRecordset(u"SELECT Year FROM T_Hyojinen WHERE Type = ? AND Hokenkikan = ? ORDER BY Row"_s,
                                {job.layoutType.toInt(), job.termYears});
        for (; !years.eof(); years.moveNext()) {
            const int year = years.field(0).toInt();
            for (const Projection &p : job.projection) {
                if (p.year == year)
                    rows.addRow(job.columns.row(p));
            }
        }
    }
    // No listed year matches the projection: the insured gets no sheet, and the section goes on
    // with the next one.
    if (rows.rowCount() == 0) {
        job.tpl.close();
        return;
    }
    Worksheet &sheet = job.first;
    // The first row below the value table, from which remarks and footer are placed: 52 gives a
    // footer in row 58, 55 one in row 61, as on the first page of the multi-page table.
    const int q = lu1 ? 52 : 55;
    // The headings and values start at fixed distances from this row. For LU1 it is 16, which puts
    // the first value row at 26, the same as premium row 15 plus 11 in writeAllYears().
    const int b0 = lu1 ? 16 : job.premiumRow;
    sheet.Cells(b0 + 8, 2).setValue(u"経過\n年数"_s);
    sheet.Cells(b0 + 9, 2).setValue(u"（年）"_s);
    if (job.columns.monthly) {
        sheet.Cells(b0 + 8, 2).setValue(u"経過\n年月"_s);
        sheet.Cells(b0 + 9, 2).setValue(u"（年-月）"_s);
    }
    sheet.Cells(q + 1, 3).setValue(valueTableNote(job.columns.monthly));
    if (job.args.bTaxHyoji) {
        sheet.Cells(b0 + 7, 10).setValue(taxRateText(job.in.jikkozeiritsuRaw));
    } else {
        clearTaxHeadings(sheet, job.columns.plain, b0 + 8, q - 2);
        for (const int row : {q, q + 2, q + 3})
            sheet.Range(u"B"_s + QString::number(row) + u":C"_s + QString::number(row)).ClearContents();
    }
    sheet.Cells(q + 6, 12).setValue(identificationLine(job.args));
    sheet.Cells(q + 6, 1).setValue(withoutTrailingComma(job.state.intention));
    if (job.columns.plain) {
        const QString heading = deathBenefitHeading(job.state.planMarker, job.state.mainKata);
        if (!heading.isEmpty())
            sheet.Cells(b0 + 8, 3).setValue(heading);
    }
    sheet.Cells(b0 + 10, 2).CopyFromRecordset(rows);
    // Back to the first row after the paste, so that the check below reads the top row of the
    // table. The list of years may start later than year 1, and then there is no first-year
    // premium to halve.
    rows.rewind();
    if (!rows.eof() && rows.field(0).toString() == u"1")
        halveFirstYear(sheet, job.state.mainCode, job.columns.monthly, b0 + 10, job.args.screen);
    Worksheet &copy = finishSheet(sheet, job.args);
    // Here the sex in a name without insured is read from K8 of the finished copy.
    copy.setName(pageName(job.in, job.header, copy.Range(u"K8"_s).Value(), false, 1));
    job.tpl.close();
    copy.PageSetup().setPrintArea(lu1 ? u"$A$1:$L$58"_s : u"$A$1:$L$61"_s);
}

// A failure the Part ends quietly: the template goes unsaved, the instance is
// quit and the section answers False.
struct FailureEnd : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

} // namespace

// Runs one pass per insured: read the lines, plan the rows, choose and open a template, fill the
// sheet, then write the value table, which also hands the sheets over. It answers False when the
// folder, the work tables or the insured are not there, or when a ReportError with code Database
// came up in the notes and premium part. Other errors pass to the caller. Sheets already handed
// over for earlier insured stay in the output workbook in memory.
bool CLS_CHOHYO::ZOVFunc_TransSekkeishoKobetsusekkeisho(platform::excel::Application &objExcel,
                                                        const QString &strToolId, const QString &strVersion,
                                                        const QString &strBobunbango, const QString &strSaveFileName,
                                                        const QString &strSheetPassword, const QString &strNensuType,
                                                        const QString &strHyojiType, bool bTaxHyoji,
                                                        const QString &strSosasha)
{
    PortraitSectionArgs args =
        sectionArgs(objExcel, strToolId, strVersion, strBobunbango, strSaveFileName, strSheetPassword, strSosasha);
    args.strNensuType = strNensuType;
    args.strHyojiType = strHyojiType;
    args.bTaxHyoji = bTaxHyoji;
    // Unknown options are refused before a template opens. Without this check another step would
    // count as yearly further down, and another extent as one page.
    if (strHyojiType != u"YEAR" && strHyojiType != u"MONTH")
        throw ReportError(ReportError::Code::Input, u"value-table step "_s + strHyojiType);
    if (strNensuType != u"ALL" && strNensuType != u"ICHIMAI")
        throw ReportError(ReportError::Code::Input, u"value-table extent "_s + strNensuType);

    const std::optional<QString> templates = kit::templateFolder();
    if (!templates) {
        qCWarning(lcReportsPortrait) << "individual illustration: the template folder does not resolve";
        return false;
    }
    const QString &folder = *templates;
    std::shared_ptr<Database> workDb;
    if (!m_system.setKeptDatabase(workDb, u"WorkTable"_s, u" "_s)) {
        qCWarning(lcReportsPortrait) << "individual illustration: the work tables do not open";
        return false;
    }
    Database &work = *workDb;
    const std::vector<Insured> insured = readInsured(work, strToolId);
    if (insured.empty()) {
        qCWarning(lcReportsPortrait) << "individual illustration: the design has no insured";
        return false;
    }
    // The plan comes from the coverage screen, while the lines come from the work table. It
    // decides only between the SULTTP template and the usual ones; the LU1 rules of the value
    // table go by the main line's code.
    const QString planCode = F_GetShohinCode(platform::text::Trim(m_screen.text(HosyouControl::cbHokenSyu, 0)));
    const bool monthly = strHyojiType == u"MONTH";

    for (const Insured &in : insured) {
        // Every insured starts afresh: a flag left by the one before would
        // change this one's value table.
        PassState state;
        const std::vector<Line> lines = readLines(work, strToolId, in.id);
        state.intention = intentionText(work, strToolId, in.id);
        // Must come before the choice of template, because the number of planned rows, extra rows
        // included, decides the layout.
        const LinePlan plan = planLines(lines, m_screen, state);

        // The layout follows the rows the lines need: six rows fit above the
        // premium block of the 25-row layout, twelve above that of the 19-row one.
        const int rowsNeeded = int(plan.rows.size());
        const QString layoutType = rowsNeeded <= 6 ? u"25"_s : u"19"_s;
        int premiumRow = layoutType == u"25" ? 19 : 25;
        // The same condition selects the template and, further down, the plain columns. The two
        // must stay together, as the columns have to fit the headings of the sheet.
        const bool plainTemplate = in.zennokaisu == 0 && strHyojiType == u"YEAR";
        const QString z = plainTemplate ? QString() : u"_Z"_s;
        QString templateName;
        if (planCode == u"SULTTP") {
            premiumRow = 15;
            templateName = u"設計書_個別設計書(SULTTP)"_s + z + u".xls"_s;
        } else {
            templateName = (layoutType == u"25" ? u"設計書_個別設計書"_s : u"設計書_個別設計書19"_s) + z + u".xls"_s;
        }
        // The lines start at row 13 and must end above the premium row: 6 rows fit above row 19,
        // 12 above row 25, and 2 above row 15 of the SULTTP template. One more would be
        // overwritten by the premium block, so the section stops before a template opens.
        if (kFirstLineRow + rowsNeeded > premiumRow)
            throw ReportError(ReportError::Code::Layout, QString::number(rowsNeeded)
                                                             + u" line rows do not fit above row "_s
                                                             + QString::number(premiumRow));

        kit::TemplateRun tpl(objExcel, folder, templateName);
        Worksheet &sheet = tpl.selectSheet(u"ご契約の推移"_s);
        try {
            const HeaderTexts header = writeHeader(sheet, in);
            writeLines(sheet, plan);
            int termYears = lines.empty() ? 0 : lines.front().hokenkikanYear;
            if (lines.empty())
                throw ReportError(ReportError::Code::MissingData,
                                  u"insured "_s + QString::number(in.id) + u" has no product line"_s);
            // A term of 99 stands for cover up to age 99 and becomes a number of years: at age 40
            // it is 59. T_Hyojinen is searched with this number.
            if (termYears == 99)
                termYears = 99 - in.age;

            NotesResult notes;
            try {
                notes = writeNotes(sheet, lines, premiumRow + 4, in.kijyunbi);
                writePremiumBlock(sheet, premiumRow, in);
                if (notes.yuryotai)
                    writePreferredRate(sheet, premiumRow, in, notes);
            } catch (const ReportError &error) {
                // Only database errors in this block become a logged False with the instance quit.
                // A bad note index, for example, keeps its code MissingData and goes to the
                // caller.
                if (error.code() != ReportError::Code::Database)
                    throw;
                throw FailureEnd(error.what());
            }
            if (notes.kogaku) {
                // One row stays blank between the last note and this remark. It has to wait for
                // writePreferredRate(), which can still move nextRow on.
                sheet.Cells(notes.nextRow + 1, 2).setValue(u"※"_s);
                sheet.Cells(notes.nextRow + 1, 3)
                    .setValue(u"「高」表示の保険種類には、高額割引制度が適用されています。"_s);
            }
            writeRenewal(sheet, premiumRow, lines);

            ValueTableJob job{args,
                              tpl,
                              sheet,
                              in,
                              state,
                              header,
                              layoutType,
                              premiumRow,
                              termYears,
                              ColumnSet{},
                              readProjection(work, strToolId, in.id)};
            job.columns.plain = plainTemplate;
            job.columns.tax = bTaxHyoji;
            job.columns.monthly = monthly;
            // Only the plain layout needs a rule for the death benefit. In the other layouts the
            // kind keeps its default, even for WV2 or with the disability rider.
            if (plainTemplate) {
                if (state.mainCode == u"WV2") {
                    // Reads back the main amount that writeLines() put in row 13, column I, so the
                    // lines must already be on the sheet. An amount that does not convert to a
                    // number stops the section.
                    const QVariant i13 = sheet.Range(u"I13"_s).Value();
                    bool ok = false;
                    const double amount = i13.toDouble(&ok);
                    if (!ok)
                        throw ReportError(ReportError::Code::MissingData, u"I13 holds no amount"_s);
                    job.columns.death.kind =
                        state.deathCover ? DeathBenefit::Kind::Wv2Cover : DeathBenefit::Kind::Wv2Excluded;
                    job.columns.death.i13 = Money::fromDouble(amount);
                } else if (state.disabilityRider) {
                    // The rider was recognised by its name, but its amount and term are taken from
                    // the first line with code DR2. A design with the name and without the code
                    // raises an error, as the benefit could not be worked out.
                    const Line *dr2 = nullptr;
                    for (const Line &line : lines) {
                        if (line.code == u"DR2") {
                            dr2 = &line;
                            break;
                        }
                    }
                    if (dr2 == nullptr)
                        throw ReportError(ReportError::Code::MissingData, u"no DR2 line"_s);
                    job.columns.death.kind = DeathBenefit::Kind::Dr2;
                    job.columns.death.s = dr2->amountRaw;
                    job.columns.death.y = dr2->hokenkikanYear;
                }
            }
            if (strNensuType == u"ALL")
                writeAllYears(job);
            else
                writeOnePage(job);
        } catch (const FailureEnd &error) {
            // Logs the failure, keeps its text for the caller and ends the whole section: the
            // remaining insured are not tried, since the instance is quit here.
            platform::boundary::failedOperation(lcReportsPortrait, error, "individual illustration failed:");
            m_lastError = QString::fromUtf8(error.what());
            tpl.close();
            objExcel.Quit();
            return false;
        }
    }
    return true;
}

} // namespace plenora::reports
