/*
 * Draws the printed background of the two handling-report pages from fixed tables of texts. Each
 * row gives a position, a size, an ink and the words, and paperPicture turns the chosen table into
 * a picture of the requested size. The tables hold only what is printed on the paper; the gaps
 * between texts are where entries go. On page 1 the label for the number of insured starts at 340
 * and is 110 wide, so it ends at 450, and its unit starts at 500, which leaves 50 for the entry.
 */
#include "second/output/TorihoPages.h"

#include "applications/kit/PaperPicture.h"

#include <span>

namespace quorin::toriho {

namespace {

using Print = plenora::kit::PrintedText;
using plenora::kit::Ink;

// Page 1: the header, the insured, the route and the contractor corporation.
// clang-format off
const Print page1[] = {
    {240, 2, 340, 26, Ink::Title, u"一括契約取扱者報告書"},
    {8, 34, 150, 22, Ink::Label, u"契約者（法人）名"},
    {0, 64, 816, 18, Ink::Section, u"被保険者について"},
    {8, 88, 150, 22, Ink::Label, u"1. 被保険者の範囲"},
    {340, 88, 110, 22, Ink::Label, u"被保険者数"},
    {500, 88, 20, 22, Ink::Codes, u"名"},
    {8, 116, 150, 22, Ink::Label, u"2. 加入意思の確認"},
    {400, 116, 130, 22, Ink::Label, u"確認書類コード"},
    {566, 112, 244, 30, Ink::Codes, u"0:なし 1:就業規則 2:福利厚生規程 3:退職金規程 4:弔慰金規程 5:その他"},
    {8, 144, 150, 22, Ink::Label, u"3. 面接日"},
    {164, 144, 30, 22, Ink::Codes, u"令和"},
    {230, 144, 16, 22, Ink::Codes, u"年"},
    {284, 144, 16, 22, Ink::Codes, u"月"},
    {338, 144, 16, 22, Ink::Codes, u"日"},
    {0, 176, 816, 18, Ink::Section, u"申込経路・契約形態"},
    {8, 200, 150, 22, Ink::Label, u"4. 申込経路"},
    {8, 228, 570, 22, Ink::Label, u"5. ア 契約者（法人）の代表者と面談し、加入の意思を確認しましたか"},
    {8, 256, 570, 22, Ink::Label, u"　 イ 被保険者全員の同意を書面で確認しましたか"},
    {8, 284, 150, 44, Ink::Codes, u"4がその他・5がいいえの場合の内容・理由"},
    {0, 338, 816, 18, Ink::Section, u"契約者（法人）について"},
    {8, 362, 150, 22, Ink::Label, u"6. 事業内容"},
    {8, 390, 150, 22, Ink::Label, u"7. 設立年月"},
    {274, 390, 16, 22, Ink::Codes, u"年"},
    {328, 390, 16, 22, Ink::Codes, u"月"},
    {400, 390, 80, 22, Ink::Label, u"資本金"},
    {550, 390, 40, 22, Ink::Codes, u"百万円"},
    {8, 418, 150, 22, Ink::Label, u"8. 法人の確認方法"},
    {8, 446, 150, 22, Ink::Label, u"9. 直近決算"},
    {198, 446, 30, 22, Ink::Codes, u"年度"},
    {240, 446, 60, 22, Ink::Label, u"売上高"},
    {380, 446, 40, 22, Ink::Codes, u"百万円"},
    {430, 446, 60, 22, Ink::Label, u"利益"},
    {560, 446, 40, 22, Ink::Codes, u"万円"},
    {8, 474, 150, 44, Ink::Codes, u"8がその他の場合の内容"},
};
// clang-format on

// Page 2: the group, the basis of cover, other insurers, the cover and FATCA.
// clang-format off
const Print page2[] = {
    {0, 0, 808, 18, Ink::Section, u"被保険者団体・付保について"},
    {8, 24, 150, 22, Ink::Label, u"10. 従業員数"},
    {228, 24, 20, 22, Ink::Codes, u"名"},
    {300, 24, 100, 22, Ink::Label, u"役員数"},
    {450, 24, 20, 22, Ink::Codes, u"名"},
    {8, 52, 150, 22, Ink::Label, u"11. 加入目的"},
    {8, 80, 150, 22, Ink::Label, u"12. 付保基準"},
    {8, 108, 150, 22, Ink::Label, u"13. 事業主の確認"},
    {8, 136, 150, 44, Ink::Codes, u"11～13がその他の場合の内容"},
    {8, 190, 570, 22, Ink::Label, u"14. 事業主・役員に他社の生命保険契約がありますか"},
    {164, 216, 110, 18, Ink::Codes, u"氏名"},
    {284, 216, 80, 18, Ink::Codes, u"生命保険(万円)"},
    {374, 216, 80, 18, Ink::Codes, u"災害(万円)"},
    {464, 216, 80, 18, Ink::Codes, u"入院日額(千円)"},
    {8, 236, 150, 22, Ink::Label, u"事業主"},
    {8, 260, 150, 22, Ink::Label, u"役員"},
    {8, 284, 150, 22, Ink::Label, u"事業主"},
    {8, 308, 150, 22, Ink::Label, u"役員"},
    {8, 340, 570, 22, Ink::Label, u"15. ア 付保額は社内規定等の付保基準を超えていますか"},
    {8, 368, 570, 22, Ink::Label, u"　 イ 年収の5倍を超える保障となりますか"},
    {8, 396, 150, 36, Ink::Codes, u"はいの場合の内容・理由"},
    {8, 446, 90, 22, Ink::Label, u"16. FATCA"},
};
// clang-format on

} // namespace

// The page number counts from 0, while the tables are named from 1: page 0 draws page1, and every
// other value draws page2, not just 1. When a text in a table is moved, the entry box of the
// screen that lies beside it has to move too, or the two no longer line up.
QPixmap pagePicture(int page, QSize size)
{
    // The tables differ in length, so each is passed as a span that carries its own row count. The
    // span copies nothing; it points at the constant tables, which live as long as the program.
    return plenora::kit::paperPicture(page == 0 ? std::span<const Print>(page1) : std::span<const Print>(page2), size);
}

} // namespace quorin::toriho
