// Conversion of the LTTP main contract into single-premium whole life (WL6):
// the term contract's cash value buys whole-life cover at the insured's age.
#include "calc/options/CLS_OPTION.h"

#include "calc/CalcError.h"
#include "calc/options/OptionSupport.h"

#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"
#include "platform/boundary/FailedOperation.h"

#include <cmath>
#include <exception>

using platform::db::Database;
using platform::db::Identifier;
using platform::db::Recordset;
using platform::text::Money;

namespace plenora {

using platform::boundary::failedOperation;

namespace {

using options::lcOptions;

const QString WholeLife = QStringLiteral("WL6");
const QString Round = QStringLiteral("ROUND");
const QString RoundDown = QStringLiteral("ROUNDDOWN");

const QString SelectInsured =
    QStringLiteral("SELECT Hihokensha_Age, Hihokensha_SeibetsuCode, Zennokaisu FROM T_HihokenshaJyoho "
                   "WHERE Id_Tool = ? AND Id_Hihokensha = 1");
const QString SelectMain = QStringLiteral("SELECT Hoken_ShohinCode, Hoken_KataCode FROM T_SekkeiJyoho "
                                          "WHERE Id_Tool = ? AND Id_Hihokensha = 1 AND Id_Shohin = 1");
// Read for its first row alone, which by the sort order is the line with the lowest Id_Shohin.
const QString SelectLines =
    QStringLiteral("SELECT Hoken_Hokenkingaku FROM T_SekkeiJyoho WHERE Id_Tool = ? AND Id_Hihokensha = 1 "
                   "ORDER BY Id_Shohin");
// The value at the conversion: the end of the last completed policy year (the
// month-12 row, which yearly and monthly projections both hold).
const QString SelectProjection =
    QStringLiteral("SELECT Haraimodoshikin, Hokenryoruikei FROM T_SuiiJyoho "
                   "WHERE Id_Tool = ? AND Id_Hihokensha = 1 AND Year = ? ORDER BY Month DESC");
// Clears all rows of the id without regard to kind. The conversion writes under its own id, the
// tool id + "W", so the paid-up trials of the design are not touched.
const QString DeleteRows = QStringLiteral("DELETE FROM T_HaraizumishisanJyoho WHERE Id_Tool = ?");
// The insured is fixed at 1 and Id_Haraizumi at 0. The Year column holds 0 for the sums, 100 for
// the conversion point, and otherwise the policy year of the old contract.
const QString InsertRow =
    QStringLiteral("INSERT INTO T_HaraizumishisanJyoho (Id_Tool, Id_Hihokensha, Id_Haraizumi, Year, "
                   "Haraimodoshikin, Henreiritsu) VALUES (?, 1, 0, ?, ?, ?)");

const QString SelectMinimum =
    QStringLiteral("SELECT Shushinhenko_Minimum FROM T_HyojiHokenshurui WHERE ShohinCode = ?");
const QString SelectScale = QStringLiteral("SELECT Ritsutani FROM CMSTM0031 WHERE ShouhinCode = ?");
// One row per age holds the rates of both sexes; the column prefix chosen later tells them apart.
const QString SelectSinglePremium =
    QStringLiteral("SELECT * FROM CMSTM0018 WHERE ShouhinCode = ? AND WritsuyouKataCode = '0' "
                   "AND HokenKikan = 99 AND HaraikomiKikan = 0 AND IchijiBaraiFlag = 1 AND HihokenshaNenrei = ?");

// Years of the low-surrender period of an LTTP kata for an entry age.
int lowSurrenderYears(const QString &kata, int age)
{
    // clang-format off
    static const QHash<QString, int> toAge = {
        {QStringLiteral("A"), 55}, {QStringLiteral("B"), 60}, {QStringLiteral("C"), 65},
        {QStringLiteral("D"), 70}, {QStringLiteral("Q"), 54}, {QStringLiteral("R"), 59},
        {QStringLiteral("S"), 64}, {QStringLiteral("T"), 69},
    };
    // clang-format on
    // clang-format off
    static const QHash<QString, int> years = {
        {QStringLiteral("N"), 10}, {QStringLiteral("U"), 15}, {QStringLiteral("V"), 20}};
    // These kata end the period at an age, so the entry age decides its length: kata A at age 40
    // gives 55 - 40 = 15 years. An entry age above the limit gives a negative number, which the
    // check in ZOVFunc_CheckLttpShushinhenko treats like no period at all.
    if (toAge.contains(kata))
        return toAge.value(kata) - age;
    // These kata have a fixed length whatever the age. An unknown kata counts as having no such
    // period.
    return years.value(kata, 0);
}

} // namespace

// Tests the rules one after another and stops at the first one broken, so strMsg names a single
// reason even if several apply. False with the blank message means that the insured or main line
// row is missing; without a work database strMsg is not touched.
bool CLS_OPTION::ZOVFunc_CheckLttpShushinhenko(const QString &strToolId, qint16 intHenkoYear01,
                                               QString &strMsg) const
{
    std::shared_ptr<Database> db = options::keptDatabase(QStringLiteral("WorkTable"));
    if (!db)
        return false;
    try {
        // A full-width space stands for "no message" and also clears any text left from an earlier
        // call.
        strMsg = QStringLiteral("　");
        Recordset insured = db->openRecordset(SelectInsured, {strToolId});
        if (insured.eof())
            return false;
        const int age = options::intOrZero(insured.field(QStringLiteral("Hihokensha_Age")));
        const int zenno = options::intOrZero(insured.field(QStringLiteral("Zennokaisu")));
        Recordset main = db->openRecordset(SelectMain, {strToolId});
        if (main.eof())
            return false;
        const QString product = main.field(QStringLiteral("Hoken_ShohinCode")).toString();
        // Trimmed because the kata is looked up by exact match; a padded code would miss both
        // tables and count as 0 years.
        const int lowYears = lowSurrenderYears(main.field(QStringLiteral("Hoken_KataCode")).toString().trimmed(), age);
        const int y = intHenkoYear01;

        if (product != QLatin1String("LT1") && product != QLatin1String("LT4")) {
            strMsg = QStringLiteral("終身保険への変更できない保険種類です。");
            return false;
        }
        // Limits entry age plus conversion year to 11 through 90. An insured who entered at 40 can
        // convert in year 50 at the latest by this rule.
        if (age + y < 11 || age + y > 90) {
            strMsg = QStringLiteral("終身保険への変更の変更時年齢が10～90歳になるように設定してください。");
            return false;
        }
        // The conversion must come after the low-surrender period: with 15 such years, year 16 is
        // the first accepted.
        if (y <= lowYears) {
            strMsg = QStringLiteral("終身保険への変更の変更年度を低払いもどし期間+1年以上に設定してください。");
            return false;
        }
        // Applies to every kata, so year 11 is the earliest even where the low-surrender period is
        // shorter or absent.
        if (y <= 10) {
            strMsg = QStringLiteral("終身保険への変更年度を11年以上に設定してください。");
            return false;
        }
        // A conversion in the last prepaid year itself passes; an earlier one is refused.
        if (y < zenno) {
            strMsg = QStringLiteral("このツールでは前納期間中の終身保険への変更は試算できません。");
            return false;
        }
        return true;
    } catch (const std::exception &e) {
        return failedOperation(lcOptions, e, "conversion check of", strToolId, "failed:");
    }
}

// Buys whole-life cover by dividing the cash value by the single premium rate, then fills
// curCvSuii from index 1 with the yearly values. intAge is the age at the conversion, not at
// entry. curSeisankin is written on failure or when the sum is capped, so the caller has to pass
// it in as zero.
bool CLS_OPTION::ZOVFunc_GetLttpShushinHenko(qint16 intSexCode, qint16 intAge,
                                             Money curHokenkingaku, Money curHenkojiCv,
                                             Money &curSeisankin, Money &curHenkoSum,
                                             Series &curCvSuii) const
{
    // Makes room for indexes 1 to 99, the most that can be needed at age 0. A longer series keeps
    // its size.
    if (curCvSuii.size() < 100)
        curCvSuii.resize(100);
    const int lastYear = 99 - intAge;
    auto fail = [&](const QString &why) {
        qCInfo(lcOptions) << "no conversion at age" << intAge << ":" << why;
        curHenkoSum = Money();
        curSeisankin = Money();
        // Also wipes values already stored, because the series is written in place and a missing
        // rate may show up halfway through. The size test bounds the loop.
        for (int n = 1; n <= lastYear && n < curCvSuii.size(); ++n)
            curCvSuii[n] = Money();
        return false;
    };
    // clang-format on
    try {
        QString prefix;
        if (intSexCode == 1)
            prefix = QStringLiteral("M_Writsu");
        else if (intSexCode == 2)
            prefix = QStringLiteral("F_Writsu");
        else
            return fail(QStringLiteral("sex code %1").arg(intSexCode));

        std::shared_ptr<Database> db = options::keptDatabase(QStringLiteral("ShohinJyoho"), WholeLife);
        if (!db)
            return fail(QStringLiteral("no rate database of WL6"));
        Recordset master = db->openRecordset(SelectMinimum, {WholeLife});
        Recordset scaleRow = db->openRecordset(SelectScale, {WholeLife});
        if (master.eof() || scaleRow.eof())
            return fail(QStringLiteral("no product or scale row"));
        const Money minimum = options::moneyOrZero(master.field(0));
        const double scale = std::pow(10.0, options::intOrZero(scaleRow.field(0)));
        // The row looked up is one below the age passed in: entry at 40 with conversion year 16
        // arrives as 56 and reads the row of age 55.
        Recordset rates = db->openRecordset(SelectSinglePremium, {WholeLife, int(intAge) - 1});
        if (rates.eof())
            return fail(QStringLiteral("no single-premium row"));
        auto rate = [&](int n) {
            const QVariant cell =
                rates.field(Identifier::checked(prefix + QString::number(n).rightJustified(2, QLatin1Char('0'))));
            if (!cell.isValid() || cell.isNull())
                throw CalcError(CalcError::Code::MissingRow, QStringLiteral("WL6 rate column %1 is empty").arg(n));
            return cell.toDouble() / scale;
        };

        // The price of one yen of whole-life sum.
        const double single = rate(0);
        if (single == 0)
            return fail(QStringLiteral("a single premium of 0"));
        // Rounded to 10 yen before the tests: a value of 3,000,000 at a price of 0.7 gives
        // 4,285,710.
        Money sum = options::roundMoney(curHenkojiCv.toDouble() / single, Round, -1);
        if (sum < minimum)
            return fail(QStringLiteral("whole-life sum below the minimum"));
        if (sum > curHokenkingaku) {
            // The new sum may not exceed the term sum; the rest of the value is paid out.
            sum = curHokenkingaku;
            // The payout is what remains after the capped sum is paid for. With a term sum of
            // 4,000,000 at 0.7, the price is 2,800,000 and 200,000 of a 3,000,000 value is left.
            curSeisankin = curHenkojiCv - options::roundMoney(sum.toDouble() * single, Round, 0);
        }
        for (int n = 1; n <= lastYear; ++n)
            curCvSuii[n] = options::roundMoney(sum.toDouble() * rate(n), Round, 0);
        curHenkoSum = sum;
        return true;
    } catch (const std::exception &e) {
        return fail(QString::fromUtf8(e.what()));
    }
}

// Reads the design's first insured, first line and projection, computes the conversion and stores
// it under the id + "W". Missing rows or a conversion that cannot be computed return false before
// the commit; an exception leaves as a CalcError. The rules of ZOVFunc_CheckLttpShushinhenko are
// not tested again here, so the caller should have applied them.
bool CLS_OPTION::ZOVFunc_SetLttpShushinHenko(const QString &strToolId, qint16 intHenkoYear01) const
{
    std::shared_ptr<Database> db = options::keptDatabase(QStringLiteral("WorkTable"));
    if (!db)
        return false;
    const QString tool = strToolId + QLatin1Char('W');
    try {
        options::RowReplacement replace(*db);
        db->execute(DeleteRows, {tool});
        replace.beginRows();

        Recordset insured = db->openRecordset(SelectInsured, {strToolId});
        Recordset lines = db->openRecordset(SelectLines, {strToolId});
        // Sorted by month downward, so the first row is the latest month of the conversion year
        // and the rest are ignored.
        Recordset projection = db->openRecordset(SelectProjection, {strToolId, int(intHenkoYear01)});
        if (insured.eof() || lines.eof() || projection.eof()) {
            qCWarning(lcOptions) << "conversion of" << strToolId << "finds no insured, line or projection row";
            return false;
        }
        const int age = options::intOrZero(insured.field(QStringLiteral("Hihokensha_Age")));
        const qint16 sex = qint16(options::intOrZero(insured.field(QStringLiteral("Hihokensha_SeibetsuCode"))));
        const Money termSum = options::moneyOrZero(lines.field(0));
        const Money value = options::moneyOrZero(projection.field(QStringLiteral("Haraimodoshikin")));
        const Money paid = options::moneyOrZero(projection.field(QStringLiteral("Hokenryoruikei")));
        const int y = intHenkoYear01;

        Money seisan;
        Money sum;
        // Index 0 stays unused; the later loop reads from index 1.
        Series values(100);
        // The entry age plus the conversion year becomes the age at conversion, so the last index
        // filled is 99 - (age + y), the same bound as in the loop below.
        if (!ZOVFunc_GetLttpShushinHenko(sex, qint16(age + y), termSum, value, seisan, sum, values)) {
            // Without a whole-life sum the sheet would stand empty: the run fails.
            qCWarning(lcOptions) << "conversion of" << strToolId << "at year" << y << "cannot be computed";
            return false;
        }
        db->execute(InsertRow, {tool, 0, options::money(sum), options::money(seisan)});
        // Row 100 keeps the conversion year and the cash value that paid for the new cover.
        db->execute(InsertRow, {tool, 100, options::money(Money::fromInteger(y)), options::money(value)});
        // With entry age 40 and conversion year 16 there are 43 rows, stored as years 17 to 59.
        // The number y + n does not pass 99 - age, so it stays clear of the special row 100.
        for (int n = 1; n <= 99 - age - y; ++n) {
            if (paid == Money())
                throw CalcError(CalcError::Code::InvalidValue, QStringLiteral("no premiums paid up to the conversion"));
            // Whole-life values are set against the premiums paid on the term contract up to the
            // conversion, so the divisor is the same for all rows. The ratio is cut to four
            // decimals.
            const double ratio = options::roundDouble(values.at(n).toDouble() / paid.toDouble(), RoundDown, 4);
            db->execute(InsertRow,
                        {tool, y + n, options::money(values.at(n)), options::money(Money::fromDouble(ratio))});
        }
        replace.commit();
        return true;
    } catch (const std::exception &e) {
        failedOperation(lcOptions, e, "conversion of", strToolId, "failed:");
        // A failure in the database work is raised to the caller with a message, while a
        // conversion that just has no result came back as false above.
        throw CalcError(CalcError::Code::InvalidValue,
                        QStringLiteral("終身変更の試算データを作成できません: %1").arg(QString::fromUtf8(e.what())));
    }
}

} // namespace plenora
