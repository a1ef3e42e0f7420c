// Payment-method change trial: a copy of the design under the tool id + "H"
// that pays with another method from a policy year on.
#include "calc/options/CLS_OPTION.h"

#include "calc/CLS_CALCP.h"
#include "calc/CLS_CALCSUII.h"
#include "calc/CalcError.h"
#include "calc/options/OptionSupport.h"

#include "shell/PaymentMethods.h"

#include "platform/db/Transaction.h"
#include "platform/boundary/FailedOperation.h"

#include <exception>

using platform::db::Database;

namespace plenora {

using platform::boundary::failedOperation;

namespace {

using options::lcOptions;

// The three deletes run before the copies, so a second trial for the same design replaces the
// earlier copy instead of adding to it.
const QString DeleteInsured = QStringLiteral("DELETE FROM T_HihokenshaJyoho WHERE Id_Tool = ?");
// The placeholders are positional and come in this order: id of the copy, new payment method,
// payments per year, change year, id of the source design. The change year sits at the end of the
// column list as HaraikatahenkoNendo, so a column added to one list must be added at the same
// place in the other.
const QString CopyInsured =
    QStringLiteral("INSERT INTO T_HihokenshaJyoho (Id_Tool, Id_Hihokensha, Chanel, KeisanKijyunbi, "
                   "Haraikomihouhou, HaraikomihouhouKeisu, Jikkozeiritsu, PSKubun, Yuryotai, Jyokenkeiyaku, "
                   "Ninzu, Hihokensha_Shimei, Hihokensha_SeibetsuCode, Hihokensha_Seinengappi, Hihokensha_Age, "
                   "Zennokaisu, Hokenryo_Gokei, Hokenryo_Zenno, Hokenryo_Shokai, Keiyakusha_Shimei, "
                   "Keiyakusha_SeibetsuCode, Uketorinin_Shibo_Shimei, Uketorinin_Manki_Shimei, Hihokensha_Kana, "
                   "Hihokensha_Yubinbango, Hihokensha_Jyusho, Hihokensha_Tel, Hihokensha_Shigotonaiyo, "
                   "Hihokensha_Yakushoku, Hihokensha_ShokugyoCode, Hihokensha_Nenshu, Hihokensha_Sentakuhouhou, "
                   "HaraikatahenkoNendo) "
                   "SELECT ?, Id_Hihokensha, Chanel, KeisanKijyunbi, ?, ?, Jikkozeiritsu, PSKubun, Yuryotai, "
                   "Jyokenkeiyaku, Ninzu, Hihokensha_Shimei, Hihokensha_SeibetsuCode, Hihokensha_Seinengappi, "
                   "Hihokensha_Age, Zennokaisu, Hokenryo_Gokei, Hokenryo_Zenno, Hokenryo_Shokai, "
                   "Keiyakusha_Shimei, Keiyakusha_SeibetsuCode, Uketorinin_Shibo_Shimei, "
                   "Uketorinin_Manki_Shimei, Hihokensha_Kana, Hihokensha_Yubinbango, Hihokensha_Jyusho, "
                   "Hihokensha_Tel, Hihokensha_Shigotonaiyo, Hihokensha_Yakushoku, Hihokensha_ShokugyoCode, "
                   "Hihokensha_Nenshu, Hihokensha_Sentakuhouhou, ? "
                   "FROM T_HihokenshaJyoho WHERE Id_Tool = ? ORDER BY Id_Hihokensha");
const QString DeleteVerdicts = QStringLiteral("DELETE FROM T_GamenKekka WHERE Id_Tool = ?");
// The first placeholder is the id written, the second the id read. Swapping them would copy the
// trial's rows over to the design.
const QString CopyVerdicts =
    QStringLiteral("INSERT INTO T_GamenKekka (Id_Tool, Id_Hihokensha, NgFlag, NgText) "
                   "SELECT ?, Id_Hihokensha, NgFlag, NgText FROM T_GamenKekka WHERE Id_Tool = ?");
const QString DeleteLines = QStringLiteral("DELETE FROM T_SekkeiJyoho WHERE Id_Tool = ?");
// Takes the lines of insured 1, while CopyInsured and CopyVerdicts take the rows of every insured
// of the design.
const QString CopyLines =
    QStringLiteral("INSERT INTO T_SekkeiJyoho (Id_Tool, Id_Hihokensha, Id_Shohin, Hoken_ShohinCode, "
                   "Hoken_ShohinMeisho, Hoken_KataCode, Hoken_KataMeisho, Hoken_Hokenkikan_Hyoji, "
                   "Hoken_Hokenkikan_Year, Hoken_Haraikomikikan_Hyoji, Hoken_Haraikomikikan_Year, "
                   "Hoken_Hokenkingaku, Hoken_Hokenryo, Hoken_KogakuwaribikiFlag, Hoken_YuryotaiFlag, "
                   "Hoken_KataMeishoMoshikomi, Nenkinbarai_YearCnt) "
                   "SELECT ?, Id_Hihokensha, Id_Shohin, Hoken_ShohinCode, Hoken_ShohinMeisho, Hoken_KataCode, "
                   "Hoken_KataMeisho, Hoken_Hokenkikan_Hyoji, Hoken_Hokenkikan_Year, "
                   "Hoken_Haraikomikikan_Hyoji, Hoken_Haraikomikikan_Year, Hoken_Hokenkingaku, Hoken_Hokenryo, "
                   "Hoken_KogakuwaribikiFlag, Hoken_YuryotaiFlag, Hoken_KataMeishoMoshikomi, "
                   "Nenkinbarai_YearCnt FROM T_SekkeiJyoho WHERE Id_Tool = ? AND Id_Hihokensha = 1 "
                   "ORDER BY Id_Shohin");

// The columns of the design's insured rows that the report run writes its
// names into, copied again into the rows of the copy with the same insured.
const QString CopyNames =
    QStringLiteral("UPDATE T_HihokenshaJyoho SET "
                   "Keiyakusha_Shimei = (SELECT d.Keiyakusha_Shimei FROM T_HihokenshaJyoho d "
                   "WHERE d.Id_Tool = ? AND d.Id_Hihokensha = T_HihokenshaJyoho.Id_Hihokensha), "
                   "Keiyakusha_SeibetsuCode = (SELECT d.Keiyakusha_SeibetsuCode FROM T_HihokenshaJyoho d "
                   "WHERE d.Id_Tool = ? AND d.Id_Hihokensha = T_HihokenshaJyoho.Id_Hihokensha), "
                   "Uketorinin_Shibo_Shimei = (SELECT d.Uketorinin_Shibo_Shimei FROM T_HihokenshaJyoho d "
                   "WHERE d.Id_Tool = ? AND d.Id_Hihokensha = T_HihokenshaJyoho.Id_Hihokensha), "
                   "Uketorinin_Manki_Shimei = (SELECT d.Uketorinin_Manki_Shimei FROM T_HihokenshaJyoho d "
                   "WHERE d.Id_Tool = ? AND d.Id_Hihokensha = T_HihokenshaJyoho.Id_Hihokensha), "
                   "Hihokensha_Shimei = (SELECT d.Hihokensha_Shimei FROM T_HihokenshaJyoho d "
                   "WHERE d.Id_Tool = ? AND d.Id_Hihokensha = T_HihokenshaJyoho.Id_Hihokensha) "
                   "WHERE Id_Tool = ?");

// Removes the copy again after its pricing or projection failed, so that no
// sheet reads a copy without premiums or values.
void removeCopy(Database &db, const QString &copy)
{
    // The three deletes share one transaction with the commit last, so a copy is meant to
    // disappear from all three tables together.
    try {
        platform::db::Transaction t(db);
        db.execute(DeleteInsured, {copy});
        db.execute(DeleteVerdicts, {copy});
        db.execute(DeleteLines, {copy});
        t.commit();
    } catch (const std::exception &e) {
        // The error is logged and not passed on. The caller is already on its way to returning
        // false, and an exception from here would hide the pricing or projection failure that led
        // to the removal.
        failedOperation(lcOptions, e, "the payment-change copy", copy, "could not be removed:");
    }
}

} // namespace

// Works in three steps: copy the design's rows, price the copy, project it. The result is true
// when all three succeed. It is false without a work database or when pricing or projection
// reports failure, and in those two cases the copy is removed first. An exception while copying
// becomes a CalcError instead, so callers have to handle both ways of failing.
bool CLS_OPTION::ZOVFunc_SetHaraikataHenko(const QString &strToolId, const QString &strHenkogoHaraikata,
                                           qint16 intHenkoNendo) const
{
    std::shared_ptr<Database> db = options::keptDatabase(QStringLiteral("WorkTable"));
    if (!db)
        return false;
    const qint16 keisu = paymentsPerYear(strHenkogoHaraikata);
    // A design "A123" gets the copy "A123H". copyNamesToHaraikataHenko and runHaraizumi build the
    // same id on their own, so the suffix has to change in all three places at once.
    const QString copy = strToolId + QLatin1Char('H');

    // The copy is committed before it is priced: the premium run and the
    // projection open the work tables themselves.
    try {
        options::RowReplacement replace(*db);
        db->execute(DeleteInsured, {copy});
        db->execute(DeleteVerdicts, {copy});
        db->execute(DeleteLines, {copy});
        replace.beginRows();
        // The values follow the placeholder order of CopyInsured. The number of payments per year
        // is bound as text, the change year as an integer.
        db->execute(CopyInsured, {copy, strHenkogoHaraikata, QString::number(keisu), int(intHenkoNendo), strToolId});
        db->execute(CopyVerdicts, {copy, strToolId});
        db->execute(CopyLines, {copy, strToolId});
        replace.commit();
    } catch (const std::exception &e) {
        failedOperation(lcOptions, e, "payment-change copy of", strToolId, "failed:");
        // The cause is already in the log at this point. The new exception carries a Japanese
        // message with the original text appended, for display to the user.
        throw CalcError(CalcError::Code::InvalidValue,
                        QStringLiteral("払方変更の試算データを作成できません: %1").arg(QString::fromUtf8(e.what())));
    }

    // Pricing gets the id of the copy and has to succeed before the projection starts, so no
    // projection is attempted on a copy that has no new premiums.
    if (!CLS_CALCP(m_screen).ZOVFunc_SetPremiumAll(copy)) {
        qCWarning(lcOptions) << "the payment-change copy" << copy << "cannot be priced";
        removeCopy(*db, copy);
        return false;
    }
    // Unlike the pricing call, the projection is given the id of the design, not that of the copy.
    // The HARAIKATAHENKO mode and the change year tell it that this is a payment-change run.
    // Passing the copy's id here would change what is asked for.
    if (!CLS_CALCSUII(m_screen).ZOVFunc_SetSuii(strToolId, QStringLiteral("MONTH"), QStringLiteral("HARAIKATAHENKO"),
                                                intHenkoNendo)) {
        qCWarning(lcOptions) << "the payment-change copy" << copy << "cannot be projected";
        removeCopy(*db, copy);
        return false;
    }
    return true;
}

// Refreshes five name and sex columns of an existing copy without pricing or projecting it again.
// If there is no copy, the update matches no rows and the result is still true. An insured found
// in the copy but not in the design would get NULL in these columns, because the subselects return
// nothing for it.
bool CLS_OPTION::copyNamesToHaraikataHenko(const QString &strToolId) const
{
    std::shared_ptr<Database> db = options::keptDatabase(QStringLiteral("WorkTable"));
    if (!db)
        return false;
    try {
        // The first five values feed one subselect each and name the design. The sixth belongs to
        // the outer WHERE and names the copy, so the design's own rows are read but not changed.
        db->execute(CopyNames, {strToolId, strToolId, strToolId, strToolId, strToolId, strToolId + QLatin1Char('H')});
        return true;
    } catch (const std::exception &e) {
        failedOperation(lcOptions, e, "the names of the payment-change copy of", strToolId, "failed:");
        throw CalcError(CalcError::Code::InvalidValue,
                        QStringLiteral("払方変更の試算データを作成できません: %1").arg(QString::fromUtf8(e.what())));
    }
}

} // namespace plenora
