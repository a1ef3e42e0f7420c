#pragma once

#include "second/core/QuorinKinds.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::excel {
class Application;
}

// The batch insured applications (被保険者申込書兼告知書): one sheet per insured
// of a group design, filled from the work tables of its tool id and from the
// entries of the kind's representative application, all sheets in one work
// file. One frame (BatchWriter) runs every kind; a kind is a BatchMember, the
// table of what its paper form prints beyond the frame's insured block.
//
//   auto writer = quorin::makeBatchWriter(u"WU1"_s);   // CLS_IKATSUMOUSI_09B
//   writer->TransMoshikomishoShutsuryoku(mktNo, bookPassword, sheetPassword, false);
//   // OTHER/一括申込書.xlsx: sheets "1_…", "2_…" … in ascending insured number
namespace quorin {

// What the batch forms print of a representative application: the members
// every kind's bag may hold, read once per run (a kind without a member
// leaves its default).
struct BatchEntries
{
    qint16 substituteselect = 0;
    QString substituterelationship;
    qint16 specialcontractyes = 0;
    qint16 beneficiarytype = 0;
    QString beneficiarynamefuri;
    QString beneficiaryname;
    QString beneficiaryrelationship;
    QString beneficiarypercentage;
    qint16 kskokutichk = 0;
    QString kskanyusyabangou;
};

// One product line of an insured (T_SekkeiJyoho), in ascending Id_Shohin.
struct BatchProductRow
{
    QString code; // Hoken_ShohinCode
    QString name; // Hoken_ShohinMeisho
    // Hoken_KataMeishoMoshikomi; none for a Null type name, which prints the
    // product name alone (an empty text still takes the blank).
    std::optional<QString> kataMoshikomi;
    QString kata;         // Hoken_KataMeisho
    QString kataCode;     // Hoken_KataCode
    QString hokenkikan;   // Hoken_Hokenkikan_Hyoji
    QString haraikikan;   // Hoken_Haraikomikikan_Hyoji
    QVariant haraiYear;   // Hoken_Haraikomikikan_Year (99: whole life)
    QVariant amount;      // Hoken_Hokenkingaku, ten-thousandths of a yen
    QVariant nenkinYears; // Nenkinbarai_YearCnt
};

// The product-line area of one sheet: lines 1 … n of the four shapes
// txtSyukeyaku n, txtHokenkikan n, txtHaraikomikikan n, txtHokenKinkaku n,
// and the counter of the last line used. A line beyond the template's lines
// names a shape that does not exist and fails the run.
class BatchLines
{
public:
    explicit BatchLines(platform::excel::Application &excel)
        : m_excel(excel)
    {
    }
    int last() const { return m_last; }
    void setLast(int line) { m_last = line; }
    // The next line: counter + 1.
    int next() { return ++m_last; }

    // Writes `text` into line `line`'s shape of `column` ("txtSyukeyaku" …),
    // the font size set first when `points` is not 0.
    void put(const QString &column, int line, const QString &text, double points = 0);
    // The product and its periods on line `line` (the amount separately).
    void product(int line, const QString &text, const BatchProductRow &row);
    // "#,##0" & "  円" of the row's amount ("  円" when there is none).
    static QString amountText(const BatchProductRow &row);

private:
    platform::excel::Application &m_excel;
    int m_last = 0;
};

// The rules of one kind's batch form: its template, the shape names in which
// it departs from the frame and its own blocks.
struct BatchMember
{
    enum class LineText {
        Joined,          // product name, one blank, type name
        JoinedWhenShort, // joined when both trimmed hold at most 23 characters
        NameOnly,        // the product name alone
    };

    QString kind;      // "WU1"
    QString className; // "CLS_IKATSUMOUSI_09B"
    QString templateName;

    // Shapes of the insured block.
    QString addressShape = QStringLiteral("txtAddress");
    QString insuredNameShape = QStringLiteral("txtHihokensyaMei");
    QString frequencyShape = QStringLiteral("txtHaraiHouho");
    QString routeShape = QStringLiteral("txtHaraiKeiro");
    // The postal boxes are written even for an empty postal code.
    bool postalAlways = false;

    // Product lines.
    LineText lineText = LineText::Joined;
    // Codes whose amount is "(注)" and which are followed by the
    // advanced-medical-care note line, in `noteFont` points (0: the template's).
    QStringList noteCodes;
    double noteFont = 0;
    // The first row is the main contract: never a note row.
    bool mainNeverNote = false;
    // Fixed lines after the first row when it took line 1 alone; they move
    // the counter on.
    std::function<void(BatchLines &, const BatchProductRow &first)> afterMain;
    // A line that follows every row of `clauseCode`.
    QString clauseCode;
    QString clauseText;
    double clauseFont = 0;
    // The annuity-payment rider line after the products (from the first
    // row's Nenkinbarai_YearCnt).
    bool annuityLine = false;

    // The designated-proxy line: the relationship shape (empty: none printed),
    // and the living-needs rider line after it.
    QString proxyRelationshipShape;
    bool livingNeedsLine = false;

    // The death-beneficiary block.
    bool beneficiary = false;
    QList<int> beneficiaryNameBlankFor; // types whose name stays empty
    QString shareSuffix = QStringLiteral("%");

    // The declaration-handling marks of the originals: the codes of
    // 健康診断結果通知書扱 and 告知書扱 (0: no mark).
    int healthCheckCode = 0;
    int declarationCode = 0;

    // The representative application's entries of the run.
    std::function<BatchEntries()> entries;
};

// The frame of every batch writer.
class BatchWriter : public BatchApplicationWriter
{
public:
    explicit BatchWriter(const BatchMember &member)
        : m_member(member)
    {
    }

    // Builds and saves the whole work file: PreMoshikomisho (originals) or
    // PreMoshikomishoHikae (copies when `bHikae`), saved with `strFilePassword`.
    // True only when it was saved; on any failure the previous file stays.
    bool TransMoshikomishoShutsuryoku(const QString &strToolId, const QString &strFilePassword,
                                      const QString &strSheetPassword, bool bHikae) override;

    // One sheet per insured of `strToolId` copied after the first sheet of the
    // open workbook `strSaveFileName`. True when every insured was written.
    bool TransMoshikomisho(platform::excel::Application &objExcel, const QString &strToolId,
                           const QString &strSaveFileName, const QString &strSheetPassword, bool bHikae);

    const BatchMember &member() const { return m_member; }

private:
    const BatchMember &m_member;
};

// A sheet name of `id` and the insured's name, or of `id`, the age and the
// template's C10 for a nameless insured; the characters a sheet name cannot
// hold are dropped and the name is cut to 31 characters.
QString batchSheetName(const QString &id, const QString &name, const QString &age, const QString &c10);

// The members of the seven kinds (WU1, CS3, WT2, WS2, WV2, DI2, TF1).
const std::vector<BatchMember> &batchMembers();
const BatchMember *batchMember(const QString &kind);

// The batch writer of `kind`; nullptr for a code that has none.
std::unique_ptr<BatchWriter> makeBatchWriter(const QString &kind);

// Registers the batch writer of every kind with QuorinKinds.
void registerBatchWriters();

} // namespace quorin
