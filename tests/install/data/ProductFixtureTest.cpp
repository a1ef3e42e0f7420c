/*
 * Builds a small installation from product rows stated in the test itself and reads them back
 * through the database layer. The fixture collects the rows, BuildOptions carries them to the
 * builder, and the builder writes the database files under a temporary folder. Look-ups then go in
 * two steps: locate() asks System.mdb for the path and password of a category, and those open the
 * database that holds the rows. The build must therefore come before the first look-up.
 */
#include "install/generator/ProductFixture.h"

#include "platform/db/Database.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using platform::db::Database;
using platform::db::Recordset;

namespace {

// The path and password of a database category in the installation's System.mdb.
std::pair<QString, QString> locate(const QString &root, const QString &password, const QString &category)
{
    Database system = Database::open(root + QStringLiteral("/MDB/System/System.mdb"), password);
    Recordset rs =
        system.openRecordset(QStringLiteral("SELECT FilePath, Password FROM T_SYSTEM WHERE Category = ?"), {category});
    return {rs.field("FilePath").toString(), rs.field("Password").toString()};
}

} // namespace

TEST(ProductFixture, minimalInstallationHoldsExactlyTheStatedProductRows)
{
    QTemporaryDir dir;
    install::ProductFixture product(QStringLiteral("TST"), QStringLiteral("テスト定期保険"));
    // The two bands have inclusive bounds that meet without gap or overlap: 9,999,999 is the last
    // sum of band A and 10,000,000 the first of band B.
    product.kata(QStringLiteral("A"), QStringLiteral("基本型"), QStringLiteral("Kaho_2_3_TP"))
        .terms(QStringLiteral("A"), QStringLiteral("10年"), QStringLiteral("10年"), 20, 60)
        .band(QStringLiteral("A"), 0, 9999999, QStringLiteral("A"), 4)
        .band(QStringLiteral("A"), 10000000, 99999999999, QStringLiteral("B"), 4)
        .rate(QStringLiteral("A"), 10, 10, 30, QStringLiteral("M_NenBaraiPritsu"), 25.0)
        .rate(QStringLiteral("A"), 10, 10, 30, QStringLiteral("F_NenBaraiPritsu"), 20.0)
        .limits(30, 1000000, 100000000)
        .listed(QStringLiteral("Tansu1st"));
    install::BuildOptions options;
    options.sourceDir = QStringLiteral(PLENORA_SOURCE_DIR "/install");
    options.systemMdbPassword = QStringLiteral("FixSys1");
    options.seedRows = false;
    options.registeredSources = false;
    options.rows = product.rows();
    install::InstallationBuilder::build(dir.path(), options);

    const auto [ratePath, ratePassword] = locate(dir.path(), QStringLiteral("FixSys1"), QStringLiteral("ShohinJyoho"));
    // For this category the stored path is a folder prefix to which the file name is added
    // directly; the path for Tansu1st below already names the file itself.
    Database rates = Database::open(ratePath + QStringLiteral("TST.mdb"), ratePassword);
    Recordset rate = rates.openRecordset(QStringLiteral(
        "SELECT M_NenBaraiPritsu, F_NenBaraiPritsu, M_DantaiBTsukiBaraiPritsu FROM CMSTM0005 WHERE HokenKikan = 10 "
        "AND HaraikomiKikan = 10 AND HihokenshaNenrei = 30 AND PritsuyouKataCode = 'A'"));
    ASSERT_FALSE(rate.eof());
    EXPECT_DOUBLE_EQ(rate.field(0).toDouble(), 25.0);
    EXPECT_DOUBLE_EQ(rate.field(1).toDouble(), 20.0);
    // A cell the test does not state does not exist, so a look-up of it fails.
    EXPECT_FALSE(rate.field(2).isValid());
    // Both rate() calls share kata, terms and age, so they must end up as two columns of one row,
    // not as two rows.
    rate.moveNext();
    EXPECT_TRUE(rate.eof());

    // Sums are stored as money (yen x 10 000): 10 000 000 yen falls in the second band.
    Recordset band = rates.openRecordset(
        QStringLiteral("SELECT PritsuyouKataCode FROM CMSTM0031 WHERE KowariHanteiSMin <= ? AND KowariHanteiSMax >= ?"),
        {qint64(10000000) * 10000, qint64(10000000) * 10000});
    // The cast to qint64 comes before the multiplication because 10,000,000 x 10,000 =
    // 100,000,000,000 does not fit a 32-bit int. The first band ends at 99,999,990,000 and so does
    // not match.
    ASSERT_FALSE(band.eof());
    EXPECT_EQ(band.field(0).toString(), QStringLiteral("B"));

    // The ages 20 and 60 given to terms() are both inclusive: the flags are 1 at either end and 0
    // one year outside.
    Recordset combo = rates.openRecordset(QStringLiteral("SELECT Age19, Age20, Age60, Age61 FROM T_NaikiHokenkikan"));
    ASSERT_FALSE(combo.eof());
    EXPECT_EQ(combo.field(0).toInt(), 0);
    EXPECT_EQ(combo.field(1).toInt(), 1);
    EXPECT_EQ(combo.field(2).toInt(), 1);
    EXPECT_EQ(combo.field(3).toInt(), 0);

    const auto [listPath, listPassword] = locate(dir.path(), QStringLiteral("FixSys1"), QStringLiteral("Tansu1st"));
    Database list = Database::open(listPath, listPassword);
    Recordset listed = list.openRecordset(QStringLiteral("SELECT ShohinCode FROM T_Hyoji WHERE ShohinMeisho = ?"),
                                          {QStringLiteral("テスト定期保険")});
    ASSERT_FALSE(listed.eof());
    EXPECT_EQ(listed.field(0).toString(), QStringLiteral("TST"));
}
