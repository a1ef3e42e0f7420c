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

void F_GetIkouHaakuFlags(IkouFlags &flags, const QString &toolId)
{
    std::shared_ptr<platform::db::Database> db;
    if (!plenora::CLS_SYSTEM().setKeptDatabase(db, QStringLiteral("WorkTable"), QStringLiteral(" "))) {
        qCWarning(lcQuorinCore) << "the work tables do not open";
        return;
    }
    // Every line is looked at, so that a product without a matrix row does not
    // hide the items of the lines after it; the codes without a row are named
    // together in one message.
    QStringList missing;
    try {
        for (auto lines = db->openRecordset(kLinesSql, {toolId}); !lines.eof(); lines.moveNext()) {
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
    }
    if (!missing.isEmpty())
        platform::ui::msgBox(QStringLiteral("商品情報の取得に失敗しました。\n商品コード：") + missing.join(u'、'),
                             platform::ui::MsgButtons::OK);
}

} // namespace quorin
