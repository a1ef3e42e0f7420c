// The clipboard import: the layout check, the fields and the two confirmations.
#include "plan/design/CLS_CLIPBOARD.h"

#include "platform/ui/Seams.h"
#include "platform/ui/testing/MemoryClipboard.h"
#include "platform/ui/testing/ScriptedMessageBox.h"

#include <QStringList>

#include <gtest/gtest.h>

using platform::ui::MsgAnswer;
using platform::ui::MsgButtons;
using platform::ui::MsgIcon;
using plenora::CLS_CLIPBOARD;

namespace {

// A line of `count` fields "f1" … "f<count>".
QString line(int count)
{
    QStringList fields;
    for (int i = 1; i <= count; ++i)
        fields << QStringLiteral("f%1").arg(i);
    return fields.join(u',');
}

class Clipboard : public ::testing::Test
{
protected:
    platform::ui::doubles::MemoryClipboard clipboard;
    platform::ui::doubles::ScriptedMessageBox boxes;
    platform::ui::ScopedSeam<platform::ui::Clipboard> clipSeam{clipboard};
    platform::ui::ScopedSeam<platform::ui::MessageBox> boxSeam{boxes};
};

struct LayoutCase
{
    const char *name;
    int fields; // 0: an empty clipboard
};

void PrintTo(const LayoutCase &c, std::ostream *os) { *os << c.name; }

class ClipboardLayout : public Clipboard, public ::testing::WithParamInterface<LayoutCase>
{
};

} // namespace

TEST_P(ClipboardLayout, onlyThirtyFieldsPassTheLayoutCheck)
{
    const LayoutCase &c = GetParam();
    CLS_CLIPBOARD clip;
    clip.setKeiyakushaNameKana(QStringLiteral("kept"));
    clipboard.setText(c.fields ? line(c.fields) : QString());
    boxes.addAnswer(MsgAnswer::OK);
    const bool pasted = clip.getHosyouInfo();
    ASSERT_EQ(boxes.count(), 1u);
    if (c.fields == CLS_CLIPBOARD::FieldCount) {
        EXPECT_TRUE(pasted);
        EXPECT_EQ(boxes.last().title, QStringLiteral("クリップボード内容確認"));
        for (int i = 0; i < CLS_CLIPBOARD::FieldCount; ++i)
            EXPECT_EQ(clip.field(i), QStringLiteral("f%1").arg(i + 1));
        return;
    }
    EXPECT_FALSE(pasted);
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("所定のレイアウトに並べたデータをコピーしてから\n貼り付けを行ってください。"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("注意"));
    EXPECT_EQ(boxes.last().icon, MsgIcon::None);
    EXPECT_EQ(boxes.last().buttons, MsgButtons::OK);
    EXPECT_EQ(clip.keiyakushaNameKana(), QStringLiteral("kept"));
}

INSTANTIATE_TEST_SUITE_P(FieldCounts, ClipboardLayout,
                         ::testing::Values(LayoutCase{"Empty", 0}, LayoutCase{"TwoFields", 2},
                                           LayoutCase{"ThirtyFields", 30}, LayoutCase{"ThirtyOneFields", 31}),
                         [](const ::testing::TestParamInfo<LayoutCase> &p) { return std::string(p.param.name); });

TEST_F(Clipboard, designSummaryShowsTheDesignFieldsVerbatim)
{
    clipboard.setText(line(30));
    boxes.addAnswer(MsgAnswer::OK);
    CLS_CLIPBOARD clip;
    ASSERT_TRUE(clip.getHosyouInfo());
    EXPECT_EQ(boxes.last().text.toStdString(),
              QStringLiteral("以下のクリップボードの内容を貼り付けます。\n\n【保険契約者】\n"
                             "　　氏名（カナ）：f5\n　　氏名（漢字）：f6\n　　被保険者との続柄：f8\n\n"
                             "【被保険者】\n　　氏名（カナ）：f18\n　　氏名（漢字）：f19\n　　性別：f20\n"
                             "　　生年月日：f21\n\nよろしいですか？")
                  .toStdString());
    EXPECT_EQ(boxes.last().buttons, MsgButtons::OKCancel);
    EXPECT_EQ(boxes.last().icon, MsgIcon::Question);
    EXPECT_EQ(clip.keiyakushaNameKanji2(), QStringLiteral("f7"));
    EXPECT_EQ(clip.hihokenshaBirthday(), QStringLiteral("f21"));
}

TEST_F(Clipboard, applicationSummaryShowsTheApplicationFieldsVerbatim)
{
    clipboard.setText(line(30));
    boxes.addAnswer(MsgAnswer::OK);
    CLS_CLIPBOARD clip;
    ASSERT_TRUE(clip.getMousikomiInfo());
    EXPECT_EQ(
        boxes.last().text.toStdString(),
        QStringLiteral("以下のクリップボードの内容を貼り付けます。\n\n【保険契約者】\n"
                       "　　現住所（郵便番号）：f1\n　　現住所（カナ）：f2\n　　現住所（漢字）：f3\n"
                       "　　現住所（電話番号）：f4\n　　被保険者との続柄（その他）：f9\n　　性別：f10\n"
                       "　　生年月日：f11\n【親権者・後見人】\n　　続柄：f12\n　　続柄（後見人）：f13\n"
                       "【被保険者】\n　　現住所（郵便番号）：f14\n　　現住所（漢字1）：f15\n"
                       "　　現住所（漢字2）：f16\n　　現住所（電話番号）：f17\n【死亡保険金受取人】\n"
                       "　　保険契約者様：f22\n　　氏名（カナ）：f23\n　　氏名（漢字）：f24\n　　割合：f25\n"
                       "　　被保険者との続柄：f26\n【指定代理請求人】\n　　指定代理請求特約付加する・しない：f27\n"
                       "　　氏名（カナ）：f28\n　　氏名（漢字）：f29\n　　被保険者との続柄：f30\nよろしいですか？")
            .toStdString());
    EXPECT_EQ(clip.siteiDairiHihokenshaZokugara(), QStringLiteral("f30"));
}

// Cancel answers false, but the fields hold the pasted values; blanks and a
// line end copied with the line are kept.
TEST_F(Clipboard, cancelKeepsThePastedFieldsAsRead)
{
    QString text = line(30);
    text.replace(QStringLiteral("f8"), QStringLiteral(" 法人 "));
    clipboard.setText(text + QStringLiteral("\r\n"));
    boxes.addAnswer(MsgAnswer::Cancel);
    CLS_CLIPBOARD clip;
    EXPECT_FALSE(clip.getMousikomiInfo());
    EXPECT_EQ(clip.keiyakushaHihokenshaZokugara(), QStringLiteral(" 法人 "));
    EXPECT_EQ(clip.siteiDairiHihokenshaZokugara(), QStringLiteral("f30\r\n"));
    EXPECT_EQ(clip.MAN_CHAR, QStringLiteral("男"));
    EXPECT_EQ(clip.GUARDIAN_CHAR, QStringLiteral("後見人"));
}
