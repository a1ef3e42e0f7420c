/*
 * Prepares a test installation, a filled bag and an output workbook for the writer tests, and
 * reads the printed shapes back. A test takes its bag from startedBag, which runs the real
 * start-up with a screen that only captures the bag, and passes it to write. That order matters,
 * because startedBag also sets the session the writers read. The template copies are made before
 * each test, and the kind registrations are dropped after it.
 */
#include "FormFixture.h"

#include "second/writers/RepresentativeForms.h"
#include "second/writers/RepresentativeWriters.h"

#include "second/core/A_Main.h"
#include "second/core/QuorinSession.h"

#include "second/testing/HandOver.h"

#include "platform/excel/Shape.h"
#include "platform/excel/Workbooks.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace quorin::formtest {

namespace {

// The empty structs passed here only choose the overload of formNames. WT2 and WS2 share one form,
// and a code without a branch, TF1 among them, ends at the 0CV form, so a new kind with a form of
// its own needs its own branch.
FormNames names(const QString &kind)
{
    if (kind == u"CS3")
        return formNames(CLS_MOUSIKOMICTHENSYU{});
    if (kind == u"WU1")
        return formNames(CLS_MOUSIKOMI09BHENSYU{});
    if (kind == u"WT2" || kind == u"WS2")
        return formNames(CLS_MOUSIKOMIWLM09AHENSYU{});
    if (kind == u"WV2")
        return formNames(CLS_MOUSIKOMIWLM12HENSYU{});
    if (kind == u"DI2")
        return formNames(CLS_MOUSIKOMIDIHENSYU{});
    return formNames(CLS_MOUSIKOMI0CVHENSYU{});
}

// Keeps the bag the start-up hands to the screen.
class CapturingScreen final : public ProductScreen
{
public:
    // Keeps a reference to the caller's pointer, not a copy, so that variable must outlive the
    // screen.
    explicit CapturingScreen(std::shared_ptr<RepresentativeBag> &seen)
        : m_seen(seen)
    {
    }
    // Returns at once instead of waiting for input, which lets Main run to its end. The shared
    // pointer keeps the bag alive after the session moves on.
    void showModal() override { m_seen = session().g_Bag; }

private:
    std::shared_ptr<RepresentativeBag> &m_seen;
};

// What the operator types on the contractor and company-use pages.
void typeContractor(plenora::CLS_MOUSIKOMIHENSYU &c)
{
    c.setKeiyakusyayubin1(u"105"_s);
    c.setKeiyakusyayubin2(u"0011"_s);
    c.setKeiyakusyaadhurigana(u"トウキョウトミナトクシバコウエン"_s);
    c.setKeiyakusyaad1(u"東京都港区芝公園一丁目"_s);
    c.setKeiyakusyaadtel(u"03-1234-5678"_s);
    c.setKeiyakuhozinnm(u"株式会社みなと精機"_s);
    // Value 3 is a corporate contractor, in keeping with the company name set above.
    c.setKeiyakusyaseibetu(3);
    c.setKeiyakusyakankei(1);
    c.setKeiyakusyaseinen(4);
    c.setKeiyasyaseinen1(u"02"_s);
    c.setKeiyasyaseinen2(u"05"_s);
    c.setKeiyasyaseinen3(u"01"_s);
    c.setKskokutichk(2);
    c.setKssyokugyocode(u"12"_s);
    c.setKskanyusyabangou(u"98765432101"_s);
    // The company-use codes, each of the length its boxes take.
    c.setKstoriatukaisyaiti(u"12345678"_s);
    c.setKstoitiwariai(u"100"_s);
    c.setKstoriatukaisyani(u"87654321"_s);
    c.setKstoniwariai(u"050"_s);
    c.setKskeijoucha(u"1"_s);
    c.setKskeijou(u"2"_s);
    c.setKssanjoukai(u"12345"_s);
    c.setKssyokaitairiten(u"23456789"_s);
    c.setKssyokanten(u"123"_s);
    c.setKsmousikomikeiro(u"3"_s);
    c.setKssyukinten(u"456"_s);
    c.setKsumukubun(u"1"_s);
    c.setKshanbaipuran(u"12"_s);
    c.setKskokakubangou(u"54321"_s);
    c.setKshosokubangou(u"321"_s);
    c.setKsknyuukinbangou(u"789"_s);
    c.setKszimusyoiti(u"11111"_s);
    c.setKszimusyoni(u"22222"_s);
    c.setKszimusyosan(u"3333333333"_s);
    c.setKsokyakusama(u"1234567890"_s);
    c.setKsmousikomikeitai(u"1"_s);
    c.setKskeiyaku(u"2"_s);
    c.setKsjuusyokubun(u"3"_s);
    c.setKsjuusyocode(u"1310300001"_s);
    c.setKskarikeiyakukouza1(u"123"_s);
    c.setKskarikeiyakukouza2(u"456789"_s);
    c.setKskarikeiyakusyoken1(u"321"_s);
    c.setKskarikeiyakusyoken2(u"987654"_s);
    c.setKshubi(u"1"_s);
}

} // namespace

QString templateFile(const QString &kind)
{
    // The form names carry .xls while the copied templates are .xlsx. A name already ending in
    // .xlsx would come out as .xlsxx, so formNames has to keep the old ending.
    QString name = names(kind).templateFile;
    return name.replace(u".xls"_s, u".xlsx"_s);
}

QString mainSheet(const QString &kind) { return names(kind).mainSheet; }

void FormFixture::SetUp()
{
    // WS2 is left out because it resolves to the same template file as WT2.
    for (const QString &kind : {u"CS3"_s, u"WU1"_s, u"WV2"_s, u"DI2"_s, u"TF1"_s, u"WT2"_s}) {
        const QString target = templatePath(kind);
        // QFile::copy refuses to overwrite, so a file already at the target has to go first.
        QFile::remove(target);
        ASSERT_TRUE(QFile::copy(QStringLiteral(PLENORA_BIN_DIR "/TEMPLATE/") + templateFile(kind), target))
            << templateFile(kind).toStdString();
    }
    // Must come before Add, which takes the sheet count of the new workbook from this setting.
    m_app.setSheetsInNewWorkbook(1);
    m_target = m_app.Workbooks().Add().Name();
}

// The registered screen factory refers to a local variable of startedBag, so the registration must
// not reach the next test.
void FormFixture::TearDown() { QuorinKinds::clear(); }

QString FormFixture::templatePath(const QString &kind) const
{
    return m_inst.root() + u"/TEMPLATE/"_s + templateFile(kind);
}

std::shared_ptr<RepresentativeBag> FormFixture::startedBag(const QString &kind)
{
    // The hand-over must be on disk before Main runs, since the start-up builds the bag from it.
    fixture::writeHandOver(m_inst.otherFile(u"APPMULTIPLE.ini"_s), m_inst.root(), kind);
    QuorinKinds::clear();
    registerRepresentativeWriters();
    std::shared_ptr<RepresentativeBag> seen;
    QuorinKinds::registerKind(kind, {}, [&seen] { return std::make_unique<CapturingScreen>(seen); });
    EXPECT_EQ(Main({u"/kind"_s, kind}, m_inst.other()), 0);
    EXPECT_EQ(m_box.count(), 0u);
    // Stays null when the start-up never showed the screen; the caller then gets the null pointer
    // back.
    if (seen)
        typeContractor(seen->cMkh());
    // The writers read the installation through the session the start-up set.
    m_inst.useAsSession();
    session().g_Kind = kind;
    return seen;
}

bool FormFixture::write(const QString &kind, const RepresentativeBag &bag)
{
    // Makes a new writer for each call, while the output workbook stays the same throughout a
    // test.
    return makeRepresentativeWriter(kind)->ZOVFunc_TransMousikomi(m_app, m_target, bag);
}

QString FormFixture::text(excel::Worksheet &ws, const QString &name)
{
    return ws.Shapes(name).TextFrame().Characters().Text();
}

bool FormFixture::outline(excel::Worksheet &ws, const QString &name) { return ws.Shapes(name).Line().Visible(); }

// Numbers the shapes from 1. With a count of 3, boxes holding 1, nothing and 2 give "1_2", so an
// empty box still keeps its place in the result.
QString FormFixture::boxes(excel::Worksheet &ws, const QString &base, int count)
{
    QString all;
    for (int i = 1; i <= count; ++i) {
        const QString t = text(ws, base + QString::number(i));
        all += t.isEmpty() ? u"_"_s : t;
    }
    return all;
}

} // namespace quorin::formtest
