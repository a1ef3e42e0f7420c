#include "applications/blocks/CompanyUsePage.h"
#include "applications/blocks/DIPage2.h"
#include "applications/blocks/ZeroCvPage2.h"
#include "applications/kit/PaperPicture.h"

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
