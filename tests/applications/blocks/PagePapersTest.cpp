#include "applications/blocks/CompanyUsePage.h"
#include "applications/blocks/DIPage2.h"
#include "applications/blocks/ZeroCvPage2.h"
#include "applications/kit/PaperPicture.h"

#include "platform/ui/ControlTable.h"

#include <gtest/gtest.h>

using plenora::kit::Ink;
using plenora::kit::PrintedText;

// A label, heading or title wider than its box is found; small print, which
// may run onto a second line, is not.
TEST(PaperPicture, findsTheLabelsThatDoNotFitTheirBoxOnOneLine)
{
    const PrintedText prints[] = {
        {8, 0, 100, 22, Ink::Label, u"親権者または後見人"},
        {8, 30, 140, 22, Ink::Label, u"親権者または後見人"},
        {0, 60, 40, 18, Ink::Section, u"保険契約者の現住所"},
        {0, 90, 20, 22, Ink::Codes, u"（被保険者申込書に記入してください）"},
        {0, 120, 300, 30, Ink::Title, u"申込書"},
    };
    EXPECT_EQ(plenora::kit::overflowingTexts(prints),
              (QStringList{QStringLiteral("親権者または後見人"), QStringLiteral("保険契約者の現住所")}));
}

// The pictures of the pages that both programs' entry screens share: every
// label keeps its text on one line.
TEST(PaperPicture, everyLabelOfTheSharedPagesFitsItsBoxOnOneLine)
{
    EXPECT_EQ(plenora::kit::overflowingTexts(plenora::application::companyUsePaper()), QStringList{});
    EXPECT_EQ(plenora::kit::overflowingTexts(plenora::application::diPage2Paper()), QStringList{});
    EXPECT_EQ(plenora::kit::overflowingTexts(plenora::application::zeroCvPage2Paper()), QStringList{});
}

namespace {

// Whether the printed title `title` of `paper` stands over the control
// `name` of `table`: the control lies within the title's width.
template <class Table>
::testing::AssertionResult standsOver(std::span<const PrintedText> paper, const Table &table, const char16_t *title,
                                      const char16_t *name)
{
    const PrintedText *text = nullptr;
    for (const PrintedText &p : paper) {
        if (QStringView(p.text) == QStringView(title))
            text = &p;
    }
    if (!text)
        return ::testing::AssertionFailure() << "no title " << QString::fromUtf16(title).toStdString();
    for (const platform::ui::ControlSpec &row : table) {
        if (row.name != QStringView(name))
            continue;
        const int left = row.place.left / 15;
        const int right = (row.place.left + row.place.width) / 15;
        if (left >= text->x && right <= text->x + text->w)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << QString::fromUtf16(name).toStdString() << " at " << left << "-" << right << " is not under "
               << QString::fromUtf16(title).toStdString() << " at " << text->x << "-" << text->x + text->w;
    }
    return ::testing::AssertionFailure() << "no control " << QString::fromUtf16(name).toStdString();
}

} // namespace

// The column titles of the contract rows stand over the boxes they name.
TEST(PaperPicture, theContractColumnTitlesStandOverTheirBoxes)
{
    const auto di = plenora::application::diPage2Table(plenora::application::DIEntryForm);
    const auto diPaper = plenora::application::diPage2Paper();
    EXPECT_TRUE(standsOver(diPaper, di, u"保険期間", u"chkContract01TypeChk"));
    EXPECT_TRUE(standsOver(diPaper, di, u"保険期間", u"txtContract01age"));
    EXPECT_TRUE(standsOver(diPaper, di, u"払込期間", u"cbContract01TermChk"));
    EXPECT_TRUE(standsOver(diPaper, di, u"払込期間", u"txtContract01term"));
    EXPECT_TRUE(standsOver(diPaper, di, u"保険金額（円）", u"txtContract01payMon"));

    const auto zeroCv = plenora::application::zeroCvPage2Table();
    const auto zeroCvPaper = plenora::application::zeroCvPage2Paper();
    EXPECT_TRUE(standsOver(zeroCvPaper, zeroCv, u"保険期間", u"txtContract01Term"));
    EXPECT_TRUE(standsOver(zeroCvPaper, zeroCv, u"保険金額（十万円）", u"txtContract01payMon"));
}
