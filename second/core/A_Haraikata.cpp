#include "second/core/A_Haraikata.h"

#include "shell/CLS_SYSTEM.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Values.h"
#include "platform/ui/MessageBox.h"

#include <QLoggingCategory>
#include <QStringList>

#include <optional>

Q_LOGGING_CATEGORY(lcQuorinIkou, "quorin.ikou")

namespace quorin {

namespace {

struct Split
{
    const char16_t *label;
    const char16_t *frequency;
    const char16_t *route;
};

// clang-format off
constexpr Split kSplits[] = {
    {u"月払（口座振替）", u"月払", u"口座振替"},
    {u"月払（団体Ａ扱）", u"月払", u"団体・集団"},
    {u"月払（団体Ｂ扱）", u"月払", u"団体・集団"},
    {u"月払（集団扱）", u"月払", u"団体・集団"},
    {u"年払（口座振替）", u"年払", u"口座振替"},
    {u"年払（団体Ａ扱）", u"年払", u"団体・集団"},
    {u"年払（団体Ｂ扱）", u"年払", u"団体・集団"},
    {u"年払（集団扱）", u"年払", u"団体・集団"},
    {u"年払（振込）", u"年払", u"送金"},
    {u"年払（前納）", u"年払", u"集金"},
    {u"半年払（口座振替）", u"半年払", u"口座振替"},
    {u"半年払（団体Ａ扱）", u"半年払", u"団体・集団"},
    {u"半年払（団体Ｂ扱）", u"半年払", u"団体・集団"},
    {u"半年払（集団扱）", u"半年払", u"団体・集団"},
    {u"半年払（振込）", u"半年払", u"送金"},
    {u"一時払", u"一時払", u"集金"},
};
// clang-format on

const QString kLinesSql =
    QStringLiteral("SELECT Hoken_ShohinCode, Hoken_KataMeisho FROM T_SekkeiJyoho WHERE Id_Tool = ? "
                   "ORDER BY Id_Hihokensha, Id_Shohin");
const QString kMatrixSql =
    QStringLiteral("SELECT Text1, Text2, Text3, Text4, Text5, Text6 FROM T_IkouHaakuMatrix WHERE SyohinCode = ?");

} // namespace

bool F_SplitHaraikata(QString &strHaraikata, QString &strKeiro, const QString &strLabel)
{
    for (const Split &s : kSplits) {
        if (strLabel == QStringView(s.label)) {
            strHaraikata = QString::fromUtf16(s.frequency);
            strKeiro = QString::fromUtf16(s.route);
            break;
        }
    }
    return true;
}

void F_GetIkouHaakuFlags(IkouFlags &flags, const QString &toolId)
{
    std::shared_ptr<platform::db::Database> db;
    if (!plenora::CLS_SYSTEM().setKeptDatabase(db, QStringLiteral("WorkTable"), QStringLiteral(" "))) {
        qCWarning(lcQuorinIkou) << "the work tables do not open";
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
        qCWarning(lcQuorinIkou) << "intention flags of" << toolId << "stopped:" << e.what();
    }
    if (!missing.isEmpty())
        platform::ui::msgBox(QStringLiteral("商品情報の取得に失敗しました。\n商品コード：") + missing.join(u'、'),
                             platform::ui::MsgButtons::OK);
}

} // namespace quorin
