#include "plan/design/CLS_CLIPBOARD.h"

#include "platform/ui/Clipboard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Seams.h"
#include "platform/boundary/FailedOperation.h"

#include <QLoggingCategory>
#include <QStringList>

#include <exception>

namespace plenora {

using platform::boundary::failedOperation;

namespace {

Q_LOGGING_CATEGORY(lcClipboard, "plenora.design.clipboard")

using platform::ui::MsgAnswer;
using platform::ui::MsgButtons;
using platform::ui::MsgIcon;

// One line of a confirmation: a heading or label, and the field (1 to 30)
// whose text follows it, 0 for a line without a field.
struct SummaryLine
{
    const char16_t *text;
    int field;
};

// Labels begin with two ideographic spaces and end with a full-width colon.
// clang-format off
constexpr SummaryLine DesignSummary[] = {
    {u"以下のクリップボードの内容を貼り付けます。", 0},
    {u"", 0},
    {u"【保険契約者】", 0},
    {u"　　氏名（カナ）：", 5},
    {u"　　氏名（漢字）：", 6},
    {u"　　被保険者との続柄：", 8},
    {u"", 0},
    {u"【被保険者】", 0},
    {u"　　氏名（カナ）：", 18},
    {u"　　氏名（漢字）：", 19},
    {u"　　性別：", 20},
    {u"　　生年月日：", 21},
    {u"", 0},
    {u"よろしいですか？", 0},
};
// clang-format on

// clang-format off
constexpr SummaryLine ApplicationSummary[] = {
    {u"以下のクリップボードの内容を貼り付けます。", 0},
    {u"", 0},
    {u"【保険契約者】", 0},
    {u"　　現住所（郵便番号）：", 1},
    {u"　　現住所（カナ）：", 2},
    {u"　　現住所（漢字）：", 3},
    {u"　　現住所（電話番号）：", 4},
    {u"　　被保険者との続柄（その他）：", 9},
    {u"　　性別：", 10},
    {u"　　生年月日：", 11},
    {u"【親権者・後見人】", 0},
    {u"　　続柄：", 12},
    {u"　　続柄（後見人）：", 13},
    {u"【被保険者】", 0},
    {u"　　現住所（郵便番号）：", 14},
    {u"　　現住所（漢字1）：", 15},
    {u"　　現住所（漢字2）：", 16},
    {u"　　現住所（電話番号）：", 17},
    {u"【死亡保険金受取人】", 0},
    {u"　　保険契約者様：", 22},
    {u"　　氏名（カナ）：", 23},
    {u"　　氏名（漢字）：", 24},
    {u"　　割合：", 25},
    {u"　　被保険者との続柄：", 26},
    {u"【指定代理請求人】", 0},
    {u"　　指定代理請求特約付加する・しない：", 27},
    {u"　　氏名（カナ）：", 28},
    {u"　　氏名（漢字）：", 29},
    {u"　　被保険者との続柄：", 30},
    {u"よろしいですか？", 0},
};
// clang-format on

template <std::size_t N>
QString summaryText(const SummaryLine (&lines)[N], const std::array<QString, CLS_CLIPBOARD::FieldCount> &fields)
{
    QStringList out;
    for (const SummaryLine &line : lines) {
        QString text = QString::fromUtf16(line.text);
        if (line.field > 0)
            text += fields[std::size_t(line.field - 1)];
        out << text;
    }
    // Lines end with the line-feed character alone.
    return out.join(u'\n');
}

} // namespace

QString CLS_CLIPBOARD::field(int index) const
{
    return index >= 0 && index < FieldCount ? m_fields[std::size_t(index)] : QString();
}

bool CLS_CLIPBOARD::ChkClipLayout(const QString &text)
{
    // An empty text has no field at all; a comma inside a value changes the
    // count, so such a line is refused as a whole.
    return !text.isEmpty() && text.split(u',').size() == FieldCount;
}

QString CLS_CLIPBOARD::GetClipField(const QString &text, int n)
{
    const QStringList parts = text.split(u',');
    return n >= 0 && n < parts.size() ? parts.at(n) : QString();
}

bool CLS_CLIPBOARD::getHosyouInfo() { return paste(Summary::Design); }

bool CLS_CLIPBOARD::getMousikomiInfo() { return paste(Summary::Application); }

bool CLS_CLIPBOARD::paste(Summary summary)
{
    try {
        const QString text = platform::ui::seams().clipboard().text();
        if (!ChkClipLayout(text)) {
            platform::ui::msgBox(
                QStringLiteral("所定のレイアウトに並べたデータをコピーしてから\n貼り付けを行ってください。"),
                MsgButtons::OK, MsgIcon::None, QStringLiteral("注意"));
            return false;
        }
        for (int i = 0; i < FieldCount; ++i)
            m_fields[std::size_t(i)] = GetClipField(text, i);
        const QString confirmation = summary == Summary::Design ? summaryText(DesignSummary, m_fields)
                                                                : summaryText(ApplicationSummary, m_fields);
        return platform::ui::msgBox(confirmation, MsgButtons::OKCancel, MsgIcon::Question,
                                    QStringLiteral("クリップボード内容確認"))
               == MsgAnswer::OK;
    } catch (const std::exception &e) {
        // The fields may hold personal data: only the failure is logged.
        return failedOperation(lcClipboard, e, "paste failed:");
    }
}

} // namespace plenora
