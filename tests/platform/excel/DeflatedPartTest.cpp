// Parts deflated ahead of a save, and the save's deflate on the pool's threads:
// the zip holds the same bytes as when libzip deflated every entry itself, and
// a deflated part that does not inflate to what it claims is refused.
#include "platform/excel/DeflatedPart.h"
#include "platform/excel/ExcelError.h"
#include "platform/excel/ZipArchive.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <zlib.h>

using namespace platform::excel;

namespace {

// An XML part of about `bytes` bytes, of text boxes as a filled form holds them.
QByteArray formXml(int bytes)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<xdr:wsDr>";
    for (int i = 0; xml.size() < bytes; ++i)
        xml += QStringLiteral("<xdr:sp><xdr:nvSpPr><xdr:cNvPr id=\"%1\" name=\"txtBox%1\"/></xdr:nvSpPr>"
                              "<xdr:txBody><a:p><a:r><a:t>被保険者%1</a:t></a:r></a:p></xdr:txBody></xdr:sp>")
                   .arg(i)
                   .toUtf8();
    return xml + "</xdr:wsDr>";
}

// Bytes deflate cannot make smaller (a picture's).
QByteArray noise(int bytes)
{
    QByteArray out(bytes, Qt::Uninitialized);
    QRandomGenerator generator(78);
    for (char &c : out)
        c = char(generator.generate());
    return out;
}

} // namespace

TEST(DeflatedPart, aPartDeflatedAheadIsSavedAsTheSameBytesAsOneTheZipDeflates)
{
    // Under and over the size the save deflates on the pool's threads, a part
    // that stays stored, an empty one.
    const struct
    {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"a small form", formXml(6000)},
        // libzip reads a part 8 KB at a time: deflated at once, it is the same.
        {"a form of two of libzip's reads", formXml(15 * 1024)},
        {"a form's drawing", formXml(120 * 1024)},
        {"a small picture", noise(900)},
        {"a large picture", noise(40 * 1024)},
        {"an empty part", QByteArray("")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ZipArchive plain, ahead;
        for (ZipArchive *zip : {&plain, &ahead}) {
            zip->setEntry(QStringLiteral("[Content_Types].xml"), formXml(300));
            zip->setEntry(QStringLiteral("xl/styles.xml"), formXml(30 * 1024));
        }
        plain.setEntry(QStringLiteral("xl/drawings/drawing1.xml"), c.bytes);
        ahead.setEntry(QStringLiteral("xl/drawings/drawing1.xml"), DeflatedPart::of(c.bytes));
        EXPECT_EQ(ahead.size(QStringLiteral("xl/drawings/drawing1.xml")), c.bytes.size());
        EXPECT_EQ(ahead.entry(QStringLiteral("xl/drawings/drawing1.xml")), c.bytes);
        // A large part set as bytes is deflated as it is set: it still answers with them.
        EXPECT_EQ(plain.size(QStringLiteral("xl/drawings/drawing1.xml")), c.bytes.size());
        EXPECT_EQ(plain.entry(QStringLiteral("xl/drawings/drawing1.xml")), c.bytes);
        const QByteArray saved = plain.toBytes();
        EXPECT_EQ(ahead.toBytes(), saved);
        const ZipArchive read = ZipArchive::fromBytes(saved);
        EXPECT_EQ(read.entry(QStringLiteral("xl/drawings/drawing1.xml")), c.bytes);
        EXPECT_EQ(read.entry(QStringLiteral("xl/styles.xml")), formXml(30 * 1024));
    }
}

// Parts that hold the same bytes (the sheets of a batch of forms) share one
// deflate: the zip is the one each deflated on its own gives.
TEST(DeflatedPart, partsOfTheSameBytesAreSavedAsTheSameBytesAsEachDeflatedOnItsOwn)
{
    const struct
    {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"a small form", formXml(6000)},           {"a form of two of libzip's reads", formXml(15 * 1024)},
        {"a form's drawing", formXml(120 * 1024)}, {"a small picture", noise(900)},
        {"a large picture", noise(40 * 1024)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ZipArchive repeated, ahead;
        for (ZipArchive *zip : {&repeated, &ahead})
            zip->setEntry(QStringLiteral("[Content_Types].xml"), formXml(300));
        for (int i = 1; i <= 3; ++i) {
            const QString name = QStringLiteral("xl/worksheets/sheet%1.xml").arg(i);
            repeated.setEntry(name, c.bytes);
            ahead.setEntry(name, DeflatedPart::of(c.bytes));
        }
        // Between them a part of other bytes, deflated on its own.
        repeated.setEntry(QStringLiteral("xl/styles.xml"), formXml(7000));
        ahead.setEntry(QStringLiteral("xl/styles.xml"), formXml(7000));
        const QByteArray saved = repeated.toBytes();
        EXPECT_EQ(saved, ahead.toBytes());
        const ZipArchive read = ZipArchive::fromBytes(saved);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(read.entry(QStringLiteral("xl/worksheets/sheet%1.xml").arg(i)), c.bytes) << i;
        EXPECT_EQ(read.entry(QStringLiteral("xl/styles.xml")), formXml(7000));
    }
}

TEST(DeflatedPart, aSaveOfManyLargePartsIsTheSameBytesEveryTime)
{
    // Deflated on several threads at once, each entry ends in its own place.
    ZipArchive zip;
    for (int i = 1; i <= 24; ++i)
        zip.setEntry(QStringLiteral("xl/worksheets/sheet%1.xml").arg(i), formXml(20 * 1024 + i * 997));
    const QByteArray saved = zip.toBytes();
    EXPECT_EQ(zip.toBytes(), saved);
    const ZipArchive read = ZipArchive::fromBytes(saved);
    for (int i = 1; i <= 24; ++i)
        EXPECT_EQ(read.entry(QStringLiteral("xl/worksheets/sheet%1.xml").arg(i)), formXml(20 * 1024 + i * 997)) << i;
}

TEST(DeflatedPart, aDeflatedPartThatDoesNotInflateToWhatItClaimsIsRefused)
{
    const QByteArray xml = formXml(8000);
    const Deflated good = deflatePart(xml);
    ASSERT_EQ(inflatePart(good), xml);
    Deflated cut = good, longer = good, shorter = good, otherCrc = good, damaged = good;
    cut.data.chop(5);
    longer.size += 1;
    shorter.size -= 1;
    otherCrc.crc ^= 1;
    damaged.data[damaged.data.size() / 2] = char(damaged.data[damaged.data.size() / 2] ^ 0x55);
    // Every byte of the part, but the stream never ends.
    Deflated unfinished = good;
    {
        z_stream z{};
        ASSERT_EQ(deflateInit2(&z, 6, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY), Z_OK);
        unfinished.data.resize(int(deflateBound(&z, uLong(xml.size()))) + 64);
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(xml.constData()));
        z.avail_in = uInt(xml.size());
        z.next_out = reinterpret_cast<Bytef *>(unfinished.data.data());
        z.avail_out = uInt(unfinished.data.size());
        ASSERT_EQ(deflate(&z, Z_SYNC_FLUSH), Z_OK);
        unfinished.data.resize(qsizetype(z.total_out));
        deflateEnd(&z);
    }
    for (const Deflated *bad : {&cut, &longer, &shorter, &otherCrc, &damaged, &unfinished})
        EXPECT_THROW(inflatePart(*bad), ExcelError);
}
