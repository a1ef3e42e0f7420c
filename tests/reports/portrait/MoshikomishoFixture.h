#pragma once

// Designs in the work tables, notes and beneficiary rules in the product
// databases, for the tests of the batch application workbook.
#include "reports/portrait/MoshikomishoShutsuryoku.h"

#include "tests/reports/ReportFixture.h"

#include <QVariantMap>

namespace plenora::testing::moshikomisho {

inline const QString Tool = QStringLiteral("MKT1204001");
inline const QString BookPassword = QStringLiteral("wb-pass");
inline const QString SheetPassword = QStringLiteral("sheet-pass");

// The particulars the form prints beyond those of ReportFixture::Insured.
inline QVariantMap particulars()
{
    return {{QStringLiteral("Hihokensha_Yubinbango"), QStringLiteral("100-0005")},
            {QStringLiteral("Hihokensha_Tel"), QStringLiteral("03-1111-2222")},
            {QStringLiteral("Hihokensha_Jyusho"), QStringLiteral("東京都千代田区丸の内一丁目1番1号")},
            {QStringLiteral("Hihokensha_Kana"), QStringLiteral("ﾔﾏﾀﾞ ﾀﾛｳ")},
            {QStringLiteral("Hihokensha_Shigotonaiyo"), QStringLiteral("事務")},
            {QStringLiteral("Hihokensha_ShokugyoCode"), QStringLiteral("A11")},
            {QStringLiteral("Hihokensha_Nenshu"), QStringLiteral("1500")},
            {QStringLiteral("Hihokensha_Sentakuhouhou"), QStringLiteral("告知書扱")}};
}

// Sets columns of an insured person's row after the build; the names are the
// test's own constants.
inline void setInsured(const ReportFixture &fx, int id, const QVariantMap &columns, const QString &tool = Tool)
{
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        fx.executeOnWork(
            QStringLiteral("UPDATE T_HihokenshaJyoho SET %1 = ? WHERE Id_Tool = ? AND Id_Hihokensha = ?").arg(it.key()),
            {it.value(), tool, id});
    }
}

// The kata name as the application forms word it, of every line of the tool id.
inline void setApplicationKata(const ReportFixture &fx, const QString &kata, const QString &tool = Tool)
{
    fx.executeOnWork(QStringLiteral("UPDATE T_SekkeiJyoho SET Hoken_KataMeishoMoshikomi = ? WHERE Id_Tool = ?"),
                     {kata, tool});
}

// A "Moshikomisho" note of a product (valid from..to, yyyymmdd).
inline void note(ReportFixture &fx, const QString &product, const QString &kata, int order, const QString &text,
                 int from = 20000101, int to = 20991231, const QString &category = QStringLiteral("Moshikomisho"))
{
    fx.rows(
        {QStringLiteral("ShohinJyoho"),
         product,
         QStringLiteral("T_Mongon"),
         {QStringLiteral("KataCode"), QStringLiteral("Category"), QStringLiteral("Date_From"),
          QStringLiteral("Date_To"), QStringLiteral("HyojiJyun"), QStringLiteral("Mongon1"), QStringLiteral("Mongon2")},
         {{kata, category, from, to, order, QString(), text}}});
}

// A beneficiary rule of a product's kata and terms.
inline void rule(ReportFixture &fx, const QString &product, const QString &kata, const QString &hoki,
                 const QString &hara, bool death, bool maturity, int from = 20000101, int to = 20991231)
{
    fx.rows({QStringLiteral("ShohinJyoho"),
             product,
             QStringLiteral("T_Uketorinin"),
             {QStringLiteral("ShohinCode"), QStringLiteral("KataCode"), QStringLiteral("Hokenkikan"),
              QStringLiteral("Haraikomikikan"), QStringLiteral("Date_From"), QStringLiteral("Date_To"),
              QStringLiteral("ShiboUketorinin"), QStringLiteral("MankiUketorinin")},
             {{product, kata, hoki, hara, from, to, int(death), int(maturity)}}});
}

inline QString workFile(const ReportFixture &fx, bool hikae)
{
    return fx.otherDir() + (hikae ? QStringLiteral("/一括申込書控.xlsx") : QStringLiteral("/一括申込書.xlsx"));
}

inline bool write(bool hikae, const QString &tool = Tool)
{
    return plenora::reports::ZOVFunc_MoshikomishoShutsuryoku(tool, BookPassword, SheetPassword, hikae);
}

} // namespace plenora::testing::moshikomisho
