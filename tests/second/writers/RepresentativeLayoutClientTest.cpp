// Every representative form as LibreOffice lays it out: each filled box and mark of the
// main sheet and of the contractor's copy stands in the cells its template source places
// it by, and none over a printed label.
#include "FormFixture.h"

#include "tests/support/ShapeLayout.h"

#include "platform/excel/testing/RealClient.h"
#include "platform/settings/Settings.h"

#include <QTemporaryDir>

#include <iostream>

using namespace quorin;
using namespace quorin::formtest;

namespace {

class RepresentativeLayoutRealClient : public FormFixture
{
};

TEST_F(RepresentativeLayoutRealClient, everyFilledBoxAndMarkOfEveryKindStandsInItsCells)
{
    if (!platform::excel::testing::realClientsInstalled())
        GTEST_SKIP() << "LibreOffice or the password tool missing";
    QTemporaryDir dir;
    const QString password = platform::settings::workbookPassword();
    std::vector<LayoutCase> cases;
    for (const char16_t *code : {u"CS3", u"WU1", u"WT2", u"WS2", u"WV2", u"DI2", u"TF1"}) {
        const QString kind = QString::fromUtf16(code);
        const auto bag = startedBag(kind);
        ASSERT_TRUE(bag) << kind.toStdString();
        // The corporation typed in is the contractor the hand-over names: one company on the
        // copy's two name rows, as an agent fills them.
        bag->cMkh().setKeiyakuhozinnm(bag->cMkh().keiyakusyanm().trimmed());
        m_target = m_app.Workbooks().Add().Name();
        ASSERT_TRUE(write(kind, *bag)) << kind.toStdString();
        output().deleteSheetsLike(QStringLiteral("Sheet*"));
        const QString path = dir.filePath(kind + QStringLiteral(".xlsx"));
        output().SaveAs(path, password);
        cases.push_back(LayoutCase{QStringLiteral("quorin-representative-") + kind,
                                   path,
                                   password,
                                   {templateSource(templateFile(kind) + QStringLiteral(".json"))}});
    }
    for (const LayoutResult &r : checkLayouts(cases, dir.filePath(QStringLiteral("layout")))) {
        EXPECT_GT(r.checked, 0) << r.name.toStdString() << ": no filled shape was checked";
        EXPECT_TRUE(r.faults.isEmpty()) << r.name.toStdString() << ": " << r.faults.size() << " faults\n"
                                        << r.faults.join(u'\n').toStdString();
        std::cout << r.name.toStdString() << ": " << r.checked << " filled shapes in their cells\n";
    }
}

} // namespace
