// The ITP application writer for a corporate contract with every field of
// its bag filled: the template opened, its three sheets filled, protected and
// copied into a new output workbook, the template closed, and the output
// saved with the workbook password (target < 300 ms).
#include "applications/itp/CLS_MOUSIKOMIITP.h"
#include "applications/itp/CLS_MOUSIKOMIITPHENSYU.h"

#include "shell/Session.h"
#include "tests/shell/TestInstallation.h"

#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Workbooks.h"
#include "platform/settings/Settings.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace plenora;

// Every property set: the texts to digits of their boxes' widths, the codes
// to a box of their families.
void fill(CLS_MOUSIKOMIITPHENSYU &bag)
{
    // A reference into the bag, so the setters below change the bag itself; a copy would leave the
    // writer with empty fields.
    CLS_MOUSIKOMIHENSYU &m = bag.cMkh();
    m.setKeiyakusyakankei(7);
    m.setKeiyakusyaseibetu(3);
    m.setKeiyakusyaseinen(2);
    m.setKeiyakusyahukenc(3);
    m.setHikeiyakusyaseibetu(2);
    m.setKskokutichk(3);
    m.setKeiyakuhozinnm(QStringLiteral("ゾヴ商事株式会社"));
    m.setKeiyakusyanm(QStringLiteral("代表 一郎"));
    // In half-width kana a voiced mark is a character of its own, so this reading takes 9
    // characters where full-width kana would take 6. That matters wherever a text is spread over
    // boxes by its length.
    m.setKeiyakusyanmhurigana(QStringLiteral("ｿﾞｳﾞｼｮｳｼﾞ"));
    m.setKeiyakusyaadhurigana(QStringLiteral("ﾄｳｷｮｳﾄﾁﾖﾀﾞｸ"));
    m.setKeiyakusyaad1(QStringLiteral("東京都千代田区千代田1-1"));
    m.setKeiyakusyaadtel(QStringLiteral("03-1234-5678"));
    // The postcode is held as two texts, three digits and four. As a number the second part would
    // lose its leading zeros.
    m.setKeiyakusyayubin1(QStringLiteral("100"));
    m.setKeiyakusyayubin2(QStringLiteral("0001"));
    m.setKeiyakusyakankei2(QStringLiteral("叔父"));
    // These three setters take texts and are spelled without the "ku" of setKeiyakusyaseinen()
    // above, which takes a number. They are separate fields, and the similar names are easy to
    // confuse.
    m.setKeiyasyaseinen1(QStringLiteral("50"));
    m.setKeiyasyaseinen2(QStringLiteral("01"));
    m.setKeiyasyaseinen3(QStringLiteral("15"));
    m.setKeiyakusyahukenc2(QStringLiteral("叔母"));
    m.setHikeiyakuyubin1(QStringLiteral("530"));
    m.setHikeiyakuyubin2(QStringLiteral("0001"));
    m.setHikeiyakuad2(QStringLiteral("大阪府大阪市北区1-1"));
    m.setHikeiyakusyaadtel(QStringLiteral("06-1234-5678"));
    m.setHikeiyakunmhurigana(QStringLiteral("ﾔﾏﾀﾞﾊﾅｺ"));
    m.setHikeiyakunm(QStringLiteral("山田花子"));
    m.setHikeiyakusyaseinenu(QStringLiteral("1"));
    m.setHikeiyakuseinen1(QStringLiteral("55"));
    m.setHikeiyakuseinen2(QStringLiteral("03"));
    m.setHikeiyakuseinen3(QStringLiteral("15"));
    m.setHikeiyakurennei(QStringLiteral("46"));
    // Each pair holds a pointer to a setter and the text to pass to it, and the loop body calls
    // the setter on m. Only setters that take a const QString & fit the table. The values go
    // through fromLatin1(), so they must stay plain ASCII here; Japanese text would be turned into
    // wrong characters byte by byte and belongs in the QStringLiteral calls above.
    for (const auto &[set, value] :
         std::initializer_list<std::pair<void (CLS_MOUSIKOMIHENSYU::*)(const QString &), const char *>>{
             {&CLS_MOUSIKOMIHENSYU::setKssyokugyocode, "123"},
             {&CLS_MOUSIKOMIHENSYU::setKstoriatukaisyaiti, "12345678"},
             {&CLS_MOUSIKOMIHENSYU::setKstoitiwariai, "50"},
             {&CLS_MOUSIKOMIHENSYU::setKstoriatukaisyani, "87654321"},
             {&CLS_MOUSIKOMIHENSYU::setKstoniwariai, "50"},
             {&CLS_MOUSIKOMIHENSYU::setKskeijoucha, "1"},
             {&CLS_MOUSIKOMIHENSYU::setKskeijou, "2"},
             {&CLS_MOUSIKOMIHENSYU::setKssanjoukai, "12345"},
             {&CLS_MOUSIKOMIHENSYU::setKssyokaitairiten, "12345678"},
             {&CLS_MOUSIKOMIHENSYU::setKssyokanten, "123"},
             {&CLS_MOUSIKOMIHENSYU::setKsmousikomikeiro, "1"},
             {&CLS_MOUSIKOMIHENSYU::setKssyukinten, "123"},
             {&CLS_MOUSIKOMIHENSYU::setKsumukubun, "1"},
             {&CLS_MOUSIKOMIHENSYU::setKshanbaipuran, "12"},
             {&CLS_MOUSIKOMIHENSYU::setKskokakubangou, "12345"},
             {&CLS_MOUSIKOMIHENSYU::setKshosokubangou, "123"},
             {&CLS_MOUSIKOMIHENSYU::setKsknyuukinbangou, "123"},
             {&CLS_MOUSIKOMIHENSYU::setKszimusyoiti, "12345"},
             {&CLS_MOUSIKOMIHENSYU::setKszimusyoni, "12345"},
             {&CLS_MOUSIKOMIHENSYU::setKszimusyosan, "1234567890"},
             {&CLS_MOUSIKOMIHENSYU::setKskanyusyabangou, "12345678901"},
             {&CLS_MOUSIKOMIHENSYU::setKsokyakusama, "1234567890"},
             {&CLS_MOUSIKOMIHENSYU::setKsmousikomikeitai, "1"},
             {&CLS_MOUSIKOMIHENSYU::setKskeiyaku, "1"},
             {&CLS_MOUSIKOMIHENSYU::setKsjuusyokubun, "1"},
             {&CLS_MOUSIKOMIHENSYU::setKsjuusyocode, "1234567890"},
             {&CLS_MOUSIKOMIHENSYU::setKskarikeiyakukouza1, "123"},
             {&CLS_MOUSIKOMIHENSYU::setKskarikeiyakukouza2, "123456"},
             {&CLS_MOUSIKOMIHENSYU::setKskarikeiyakusyoken1, "123"},
             {&CLS_MOUSIKOMIHENSYU::setKskarikeiyakusyoken2, "123456"},
             {&CLS_MOUSIKOMIHENSYU::setKshubi, "1"},
             {&CLS_MOUSIKOMIHENSYU::setKeisankijunbi1, "2026/07/01"},
             {&CLS_MOUSIKOMIHENSYU::setKeisankijunbi2, "2026/06/15"},
             {&CLS_MOUSIKOMIHENSYU::setPlenoraver, "3.00.00"}})
        (m.*set)(QString::fromLatin1(value));
    // From here on the fields belong to the bag itself and not to the object behind cMkh(). The
    // amounts are separate texts that need not agree with each other: 148140 times 12 would be
    // 1777680, not the total given.
    bag.setPremiumcom(QStringLiteral("148140"));
    bag.setPremiumpaynum(QStringLiteral("12"));
    bag.setPremiumtotal(QStringLiteral("12345"));
    bag.setInsuranceType(2);
    bag.setContractdateyes(1);
    bag.setPaymenttype(3);
    bag.setPaymentterm(3);
    bag.setContract01age(QStringLiteral("30"));
    bag.setContract01payMon(QStringLiteral("100"));
    bag.setSubstituteselect(1);
    bag.setSubstitutenamefuri(QStringLiteral("ﾔﾏﾀﾞｼﾞﾛｳ"));
    bag.setSubstitutename(QStringLiteral("山田次郎"));
    bag.setSubstituterelationship(QStringLiteral("子"));
    bag.setBeneficiarytype(2);
    bag.setBeneficiarynamefuri(QStringLiteral("ﾔﾏﾀﾞｲﾁﾛｳ"));
    bag.setBeneficiaryname(QStringLiteral("山田一郎"));
    bag.setBeneficiaryrelationship(QStringLiteral("夫"));
    bag.setBeneficiarypercentage(QStringLiteral("100"));
}

// The installation, the bag, the writer and the password are set up once and shared by all
// iterations, so their cost is not timed. Each iteration gets a new Application and output
// workbook.
void itpWriter(benchmark::State &state)
{
    QTemporaryDir dir;
    // Declared after dir and therefore destroyed before it, so the folder outlasts the
    // installation placed in it.
    TestInstallation install{dir.filePath(QStringLiteral("Plenora"))};
    install.useAsSession();
    // PLENORA_BIN_DIR must be a string literal, since it is joined to "/TEMPLATE" at compile time.
    // The templates have to be in that folder before the benchmark runs.
    install.addFileRow(QStringLiteral("Template"), QStringLiteral(PLENORA_BIN_DIR "/TEMPLATE"));
    CLS_MOUSIKOMIITPHENSYU bag;
    fill(bag);
    // The callback keeps no state and returns true on each call, so every iteration gets the same
    // answer.
    CLS_MOUSIKOMIITP writer({[] { return true; }});
    const QString path = dir.filePath(QStringLiteral("申込書.xlsx"));
    const QString password = platform::settings::workbookPassword();
    for (auto _ : state) {
        platform::excel::Application app;
        platform::excel::Workbook &out = app.Workbooks().Add();
        // The writer receives the output workbook by name, together with the Application that
        // holds it, so both must come from the same iteration.
        if (!writer.ZOVFunc_TransMousikomi(app, out.Name(), bag)) {
            // SkipWithError() only marks the run as failed and does not leave the loop, hence the
            // break. A return here would pass over resetSession() below.
            state.SkipWithError("the application sheets were not written");
            break;
        }
        // Removes the blank sheets a new workbook starts with. This has to follow the writer,
        // because an Excel workbook must keep at least one sheet. The match is by name, so a
        // written sheet whose name began with "Sheet" would go too.
        out.deleteSheetsLike(QStringLiteral("Sheet*"));
        // Clears the result of the previous iteration, so each save creates its file anew. In the
        // first iteration there is normally nothing to remove, and the false returned then is
        // ignored.
        QFile::remove(path);
        out.SaveAs(path, password);
    }
    // Reached after success and failure alike, while dir still exists, so the session does not go
    // on naming a folder that is about to be deleted.
    resetSession();
}
BENCHMARK(itpWriter)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
