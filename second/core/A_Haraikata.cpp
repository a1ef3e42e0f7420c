#include "second/core/A_Haraikata.h"
#include "second/core/CoreLog.h"

#include "shell/CLS_SYSTEM.h"
#include "shell/PaymentMethods.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Values.h"
#include "platform/ui/MessageBox.h"

#include <QStringList>

#include <optional>

namespace quorin {

namespace {

const QString kLinesSql =
    QStringLiteral("SELECT Hoken_ShohinCode, Hoken_KataMeisho FROM T_SekkeiJyoho WHERE Id_Tool = ? "
                   "ORDER BY Id_Hihokensha, Id_Shohin");
const QString kMatrixSql =
    QStringLiteral("SELECT Text1, Text2, Text3, Text4, Text5, Text6 FROM T_IkouHaakuMatrix WHERE SyohinCode = ?");

} // namespace

bool F_SplitHaraikata(QString &strHaraikata, QString &strKeiro, const QString &strLabel)
{
    const plenora::PaymentMethod *method = plenora::findPaymentMethod(strLabel);
    if (method == nullptr)
        return true;
    strHaraikata = plenora::formFrequencyEntries().value(method->formFrequency);
    // A single premium has no route on the forms; the batch applications
    // print it as collected.
    strKeiro = plenora::formRouteEntries().value(method->formRoute == 0 ? 1 : method->formRoute);
    return true;
}

bool F_GetIkouHaakuFlags(IkouFlags &flags, const QString &toolId)
{
    // A sheet short of a product's check items would read as complete: it is
    // refused, and the operator told which items are missing and how to
    // print the rest.
    const auto refuse = [](const QString &what) {
        platform::ui::msgBox(
            QStringLiteral("商品情報の取得に失敗しました。\n") + what
                + QStringLiteral("\n確認項目が揃わないため、意向確認書は出力しません。"
                                 "\n意向確認書を除いて出力するときは、「意向確認書」のチェックを外してください。"),
            platform::ui::MsgButtons::OK, platform::ui::MsgIcon::Critical, QStringLiteral("意向確認書出力エラー"));
        return false;
    };
    const QString unreadable = QStringLiteral("作業テーブルを読めないため、意向確認書の確認項目を取得できません。");
    std::shared_ptr<platform::db::Database> db;
    if (!plenora::CLS_SYSTEM().setKeptDatabase(db, QStringLiteral("WorkTable"), QStringLiteral(" "))) {
        qCWarning(lcQuorinCore) << "the work tables do not open";
        return refuse(unreadable);
    }
    // Every line is looked at, so that a product without a matrix row does not
    // hide the items of the lines after it; the codes without a row are named
    // together in one message.
    QStringList missing;
    int lineCount = 0;
    try {
        for (auto lines = db->openRecordset(kLinesSql, {toolId}); !lines.eof(); lines.moveNext()) {
            ++lineCount;
            const QString code = lines.field(QStringLiteral("Hoken_ShohinCode")).toString();
            const QString kata = lines.field(QStringLiteral("Hoken_KataMeisho")).toString();
            // WV2's living-needs and premium-waiver types call for items 2 and 3
            // whatever its matrix row says.
            if (code == QLatin1String("WV2")
                && (kata.contains(QStringLiteral("生習")) || kata.contains(QStringLiteral("Ｐ免")))) {
                flags[1] = true;
                flags[2] = true;
            }
            auto matrix = db->openRecordset(kMatrixSql, {code});
            if (matrix.eof()) {
                if (!missing.contains(code))
                    missing << code;
                continue;
            }
            for (int k = 0; k < 6; ++k) {
                if (platform::db::asBool(matrix.field(k)))
                    flags[static_cast<std::size_t>(k)] = true;
            }
        }
    } catch (const std::exception &e) {
        platform::boundary::failedOperation(lcQuorinCore, e, "intention flags of", toolId, "stopped:");
        return refuse(unreadable);
    }
    // A design the work tables do not hold has no product to take items from:
    // its sheet would show only the item every sheet carries.
    if (lineCount == 0)
        return refuse(QStringLiteral("設計番号：") + toolId
                      + QStringLiteral("\nこの設計の商品が作業テーブルにありません。"));
    if (!missing.isEmpty())
        return refuse(QStringLiteral("商品コード：") + missing.join(u'、')
                      + QStringLiteral("\nこの商品の確認項目が意向確認マトリクスにありません。"));
    return true;
}

} // namespace quorin
