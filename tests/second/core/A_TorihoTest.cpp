/*
 * Tests how a handling report record is saved to sections of an ini file and restored from them.
 * Full records are built by walking torihoMembers(), the table whose order and counts are pinned
 * here, so a member added to the table joins the round trip by itself. The fixture gives each test
 * its own temporary folder; a test either saves a record and inspects the text, or writes the text
 * by hand and loads it. Several loads go into a record that already holds values, so that anything
 * left over shows.
 */
#include "second/core/A_Toriho.h"
#include "second/core/CLS_TORIHO.h"

#include "QuorinFixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace quorin;

namespace {

// The kind picks the section: WU1 keeps its report under TORIHO_WU1, while a section named WU1
// alone holds other entries of that kind.
const QString kKind = QStringLiteral("WU1");

// A record with a distinct value in every member: every answer ticked,
// every list at a position, two-line reason texts.
CLS_TORIHO fullRecord()
{
    CLS_TORIHO r;
    // The member's one-based place in the table goes into its text, so two swapped members compare
    // unequal; the fourteenth, txtContactTypeEtc, gets 理由14.
    int n = 0;
    for (const TorihoMember &m : torihoMembers()) {
        ++n;
        // The field is a variant of pointers to members. get_if yields a pointer to such a
        // pointer, hence the double star: one belongs to the .* operator, the other dereferences
        // the result of get_if.
        if (const auto text = std::get_if<QString CLS_TORIHO::*>(&m.field))
            r.**text = m.kind == TorihoKind::MultiLine ? QStringLiteral("理由%1の一行目\r\n二行目").arg(n)
                                                       : QStringLiteral("値%1").arg(n);
        else if (const auto number = std::get_if<qint16 CLS_TORIHO::*>(&m.field))
            r.**number = static_cast<qint16>(m.kind == TorihoKind::Era ? 4 : m.choices);
        else
            r.*std::get<bool CLS_TORIHO::*>(m.field) = true;
    }
    // The loop has just put 値54 here, since this is the last of the 54 members; 3 is a position
    // that the report can print.
    r.txtFATCA = QStringLiteral("3");
    return r;
}

class TorihoEntries : public testing::Test
{
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("QUORINWORK.ini")); }
    // Replaces the whole file, because WriteOnly truncates. A failed open ends only this helper
    // and not the calling test, as ASSERT_TRUE returns from the function it stands in.
    void write(const QString &text) const
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    // Made anew for each test and removed with it, so no file exists until the test writes or
    // saves one.
    QTemporaryDir m_dir;
};

TEST(CLS_TORIHO, hasItsFiftyFourMembersInTheSavedOrder)
{
    const auto members = torihoMembers();
    // Has to stop the test on failure, since the indexing below relies on the members being there.
    ASSERT_EQ(members.size(), 54u);
    EXPECT_EQ(QString::fromUtf16(members.front().key), QStringLiteral("txtContractor"));
    EXPECT_EQ(QString::fromUtf16(members[29].key), QStringLiteral("txtSignaturePusposeEtc"));
    EXPECT_EQ(QString::fromUtf16(members.back().key), QStringLiteral("txtFATCA"));
    int texts = 0, choices = 0, marks = 0;
    for (const TorihoMember &m : members) {
        // An era is stored as a number yet counts as a text, because the sheet prints its name.
        // With 37 texts and 10 marks, 54 - 47 = 7 members are left, and their circles add up to
        // 34.
        texts += m.kind == TorihoKind::Text || m.kind == TorihoKind::MultiLine || m.kind == TorihoKind::Era
                 || m.kind == TorihoKind::Fatca;
        choices += m.choices;
        marks += m.kind == TorihoKind::Mark;
    }
    // The report sheet's 81 shapes: 37 texts, 34 circles, 10 marks.
    EXPECT_EQ(texts, 37);
    EXPECT_EQ(choices, 34);
    EXPECT_EQ(marks, 10);
}

TEST_F(TorihoEntries, roundTripsEveryMemberWithLineBreaksKeptAsTabs)
{
    const CLS_TORIHO saved = fullRecord();
    ASSERT_TRUE(F_SetIniToriho(path(), kKind, saved));
    const QString text = readAllText(path());
    EXPECT_TRUE(text.startsWith(QStringLiteral("[TORIHO_WU1]\nTXTCONTRACTOR=値1\nCBINSUREDRANGE=4\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("TXTCONTACTTYPEETC=理由14の一行目\t二行目\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("CHKHUHOYES=TRUE\n")));
    CLS_TORIHO restored;
    ASSERT_TRUE(F_GetIniToriho(path(), kKind, restored));
    EXPECT_EQ(restored, saved);

    // A save overwrites the section key by key: False answers come back False.
    ASSERT_TRUE(F_SetIniToriho(path(), kKind, CLS_TORIHO{}));
    // The target still holds the full record, so equality with a blank one shows that the load
    // overwrites every member.
    ASSERT_TRUE(F_GetIniToriho(path(), kKind, restored));
    EXPECT_EQ(restored, CLS_TORIHO{});
}

TEST_F(TorihoEntries, readsHandEditedValuesByTheFilesRules)
{
    // The lower-case section without a kind is still found for WU1: section names match without
    // regard to case, and the shared section applies here although no kind has entries.
    write(QStringLiteral("[toriho]\ncbInsuredRange=2.5\nchkHuhoYes=true\nchkHuhoNo=TRUE\n"
                         "txtHuhoEtc=a\tb\ntxtContractor=  株式会社みなと  \n"));
    CLS_TORIHO r;
    // Set beforehand so that the False below must come from the load and not from the default.
    r.chkHuhoYes = true;
    ASSERT_TRUE(F_GetIniToriho(path(), kKind, r));
    // A fraction is accepted for a 16-bit member: 2.5 gives 2, neither 3 nor a failure.
    EXPECT_EQ(r.cbInsuredRange, 2);
    EXPECT_FALSE(r.chkHuhoYes); // only "TRUE" spelled so is True
    EXPECT_TRUE(r.chkHuhoNo);
    EXPECT_EQ(r.txtHuhoEtc, QStringLiteral("a\r\nb"));
    EXPECT_EQ(r.txtContractor, QStringLiteral("株式会社みなと"));
}

TEST_F(TorihoEntries, stopsAtANumberBeyondSixteenBitsKeepingWhatWasRead)
{
    // 40000 exceeds 32767, the largest qint16. The contractor is already stored when
    // cbInsuredRange fails, and the valid 12 after it is not taken, so a caller that gets false
    // holds a partly loaded record.
    write(QStringLiteral("[TORIHO_WU1]\ntxtContractor=読んだ\ncbInsuredRange=40000\ntxtInsuredCount=12\n"));
    CLS_TORIHO r;
    r.txtInsuredCount = QStringLiteral("前の値");
    EXPECT_FALSE(F_GetIniToriho(path(), kKind, r));
    EXPECT_EQ(r.txtContractor, QStringLiteral("読んだ"));
    EXPECT_EQ(r.txtInsuredCount, QStringLiteral("前の値"));
}

TEST_F(TorihoEntries, givesAnEmptyRecordForAMissingFileOrSection)
{
    // Starts full so that the load has to clear it. A missing file counts as success with an empty
    // record, not as a failure.
    CLS_TORIHO r = fullRecord();
    ASSERT_TRUE(F_GetIniToriho(path(), kKind, r));
    EXPECT_EQ(r, CLS_TORIHO{});
    // Now the file exists and has entries of the kind but no report section, which must give the
    // same result.
    write(QStringLiteral("[WU1]\nPREMIUMTOTAL=1\n"));
    r = fullRecord();
    ASSERT_TRUE(F_GetIniToriho(path(), kKind, r));
    EXPECT_EQ(r, CLS_TORIHO{});
}

// Each kind keeps its own report; the shared section of an earlier version
// is restored only where it can only be the kind's own.
TEST_F(TorihoEntries, keepsOneReportPerKind)
{
    CLS_TORIHO ct;
    ct.txtContractor = QStringLiteral("CTの契約者");
    ASSERT_TRUE(F_SetIniToriho(path(), QStringLiteral("CS3"), ct));
    CLS_TORIHO wu1;
    wu1.txtContractor = QStringLiteral("WU1の契約者");
    ASSERT_TRUE(F_SetIniToriho(path(), kKind, wu1));
    CLS_TORIHO r;
    ASSERT_TRUE(F_GetIniToriho(path(), QStringLiteral("CS3"), r));
    EXPECT_EQ(r.txtContractor, QStringLiteral("CTの契約者"));
    ASSERT_TRUE(F_GetIniToriho(path(), kKind, r));
    EXPECT_EQ(r.txtContractor, QStringLiteral("WU1の契約者"));
    // DI2 has no report section of its own, and nothing from those of CS3 and WU1 may reach it.
    r = fullRecord();
    ASSERT_TRUE(F_GetIniToriho(path(), QStringLiteral("DI2"), r));
    EXPECT_EQ(r, CLS_TORIHO{});

    struct Case
    {
        const char *file;
        const char16_t *kind;
        const char16_t *restored;
    };
    const Case cases[] = {
        // One kind's entries beside the shared section: that kind wrote it.
        {"[WU1]\nPREMIUMTOTAL=1\n[TORIHO]\nTXTCONTRACTOR=旧\n", u"WU1", u"旧"},
        {"[WU1]\nPREMIUMTOTAL=1\n[TORIHO]\nTXTCONTRACTOR=旧\n", u"CS3", u""},
        // Two kinds' entries: it may be either's, so neither restores it.
        {"[WU1]\nA=1\n[CS3]\nA=1\n[TORIHO]\nTXTCONTRACTOR=旧\n", u"WU1", u""},
        // The kind's own section wins over the shared one.
        {"[WU1]\nA=1\n[TORIHO]\nTXTCONTRACTOR=旧\n[TORIHO_WU1]\nTXTCONTRACTOR=新\n", u"WU1", u"新"},
        // A section of another kind's report is no kind's entries.
        {"[WU1]\nA=1\n[TORIHO_CS3]\nTXTCONTRACTOR=CT\n[TORIHO]\nTXTCONTRACTOR=旧\n", u"WU1", u"旧"},
    };
    for (const Case &c : cases) {
        write(QString::fromUtf8(c.file));
        // The record carries over from case to case, so an expected empty contractor also shows
        // that the previous value, such as 旧 from the first case, was cleared.
        ASSERT_TRUE(F_GetIniToriho(path(), QString::fromUtf16(c.kind), r)) << c.file;
        EXPECT_EQ(r.txtContractor, QString::fromUtf16(c.restored))
            << c.file << " for " << QString::fromUtf16(c.kind).toStdString();
    }
    // Saving a kind's report leaves the shared section as it was.
    write(QStringLiteral("[TORIHO]\nTXTCONTRACTOR=旧\n"));
    ASSERT_TRUE(F_SetIniToriho(path(), QStringLiteral("CS3"), ct));
    EXPECT_TRUE(readAllText(path()).startsWith(QStringLiteral("[TORIHO]\nTXTCONTRACTOR=旧\n[TORIHO_CS3]\n")));
}

TEST_F(TorihoEntries, leavesTheFileWholeWhenItCannotBeWritten)
{
    write(QStringLiteral("[WU1]\nPREMIUMTOTAL=1\n"));
    // Takes write permission from the folder, not from the file: creating or renaming entries in
    // it fails, although the existing file could still be opened for writing.
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool saved = F_SetIniToriho(path(), kKind, fullRecord());
    // Restored before any check can leave the test, as the temporary folder could not be cleaned
    // up otherwise.
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A user such as root is not bound by the permission bits; the save then succeeds and there is
    // no failure to examine.
    if (saved)
        GTEST_SKIP() << "the folder stays writable for this user";
    EXPECT_EQ(readAllText(path()), QStringLiteral("[WU1]\nPREMIUMTOTAL=1\n"));
}

TEST(A_Toriho, storesEveryLineBreakAsATab)
{
    // CR LF becomes one tab, not two. Since a tab is read back as CR LF, a lone LF or CR changes
    // in a round trip: b LF c returns as b CR LF c.
    EXPECT_EQ(toIniText(QStringLiteral("a\r\nb\nc\rd")), QStringLiteral("a\tb\tc\td"));
}

} // namespace
