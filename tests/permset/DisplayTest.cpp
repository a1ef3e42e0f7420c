// The display mode and the selection of files, on real files.
#include "AclFixture.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <string>
#include <vector>

using permset::testing::AclTempDir;
using permset::testing::specialRows;

namespace {

std::string blanks(std::size_t n) { return std::string(n, ' '); }

class Display : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(dir.path().empty()) << "no file system with POSIX access lists found: " << dir.failure();
    }

    AclTempDir dir;
};

TEST_F(Display, showsEachEntryAlignedBehindThePath)
{
    dir.file("f");
    dir.sh("chmod 0750 f && setfacl -m u:daemon:rx,u:bin:-,g:adm:rwx f");
    const auto run = dir.run({"f"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string path = dir / "f";
    const std::string pad = blanks(path.size());
    EXPECT_EQ(run.out, path + " owner\\root:F \n" + pad + " daemon:R \n" + pad + " bin:N \n" + pad
                           + " group\\@root:R \n" + pad + " @adm:F \n" + pad + " mask:F \n" + pad
                           + " other:(special access:)\n" + " \n" + "\n");
}

TEST_F(Display, listsSingleRightsUnderSpecialAccess)
{
    dir.file("f");
    dir.sh("chmod 0640 f && setfacl -m u:daemon:rw f");
    const auto run = dir.run({"f"});
    const std::string path = dir / "f";
    const std::string pad = blanks(path.size());
    EXPECT_EQ(run.out, path + " owner\\root:(special access:)\n" + specialRows("rw-", path.size() + 12 + 17) + " \n"
                           + pad + " daemon:(special access:)\n" + specialRows("rw-", path.size() + 8 + 17) + " \n"
                           + pad + " group\\@root:(special access:)\n" + specialRows("r--", path.size() + 13 + 17)
                           + " \n" + pad + " mask:(special access:)\n" + specialRows("rw-", path.size() + 6 + 17)
                           + " \n" + pad + " other:(special access:)\n" + " \n" + "\n");
}

// Each set of POSIX rights that has no letter lists the named rights its
// masks hold, in table order.
TEST_F(Display, namesTheRightsOfEveryPermissionSetWithoutALetter)
{
    struct Case
    {
        const char *perm;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"r--",
         {"READ_CONTROL", "SYNCHRONIZE", "FILE_GENERIC_READ", "FILE_READ_DATA", "FILE_READ_EA",
          "FILE_READ_ATTRIBUTES"}},
        {"-w-",
         {"READ_CONTROL", "SYNCHRONIZE", "FILE_GENERIC_WRITE", "FILE_WRITE_DATA", "FILE_APPEND_DATA", "FILE_WRITE_EA",
          "FILE_WRITE_ATTRIBUTES"}},
        {"--x", {"READ_CONTROL", "SYNCHRONIZE", "FILE_GENERIC_EXECUTE", "FILE_EXECUTE", "FILE_READ_ATTRIBUTES"}},
        {"-wx",
         {"READ_CONTROL", "SYNCHRONIZE", "FILE_GENERIC_WRITE", "FILE_GENERIC_EXECUTE", "FILE_WRITE_DATA",
          "FILE_APPEND_DATA", "FILE_WRITE_EA", "FILE_EXECUTE", "FILE_READ_ATTRIBUTES", "FILE_WRITE_ATTRIBUTES"}},
    };
    dir.file("f");
    const std::string path = dir / "f";
    const std::size_t column = path.size() + 8 + 17;
    for (const Case &c : cases) {
        dir.sh(std::string("chmod 0600 f && setfacl -b f && setfacl -m u:daemon:") + c.perm + ",m:rwx f");
        std::string expected = " daemon:(special access:)\n";
        for (const std::string &name : c.names)
            expected += blanks(column) + name + "\n";
        expected += " \n";
        const auto run = dir.run({"f"});
        EXPECT_NE(run.out.find(expected), std::string::npos) << c.perm << "\n" << run.out;
    }
}

TEST_F(Display, flagsTheDefaultEntriesOfAFolder)
{
    dir.mkdir("d");
    dir.sh("setfacl -m d:u:daemon:rx d && setfacl -m u:daemon:rwx d");
    const auto run = dir.run({"d"});
    const std::string path = dir / "d";
    const std::string pad = blanks(path.size());
    EXPECT_EQ(run.out, path + " owner\\root:F \n" + pad + " daemon:F \n" + pad + " group\\@root:R \n" + pad
                           + " mask:F \n" + pad + " other:R \n" + pad + " owner\\root:(OI)(CI)(IO)F \n" + pad
                           + " daemon:(OI)(CI)(IO)R \n" + pad + " group\\@root:(OI)(CI)(IO)R \n" + pad
                           + " mask:(OI)(CI)(IO)R \n" + pad + " other:(OI)(CI)(IO)R \n" + "\n");
}

TEST_F(Display, idWithoutANameShowsAccountDomainNotFound)
{
    unsigned uid = 54321;
    while (getpwuid(uid))
        ++uid;
    dir.file("f");
    dir.sh("chmod 0700 f && chown " + std::to_string(uid) + " f");
    const auto run = dir.run({"f"});
    const std::string path = dir / "f";
    EXPECT_EQ(run.out, path + " <Account Domain not found>F \n" + blanks(path.size())
                           + " group\\@root:(special access:)\n \n" + blanks(path.size())
                           + " other:(special access:)\n \n\n");
}

TEST_F(Display, symbolicLinkGetsALineOfItsOwn)
{
    dir.file("target");
    dir.sh("ln -s target link");
    const auto run = dir.run({"link"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, dir / "link" + " <symbolic link, not followed>\n");
}

// ---------------------------------------------------------------------------
// Which items an argument selects, and in which order.

std::string pathsOf(const std::string &out, const std::string &root)
{
    // The first line of every item starts with its path and a blank.
    std::string paths;
    std::size_t pos = 0;
    while (pos < out.size()) {
        std::size_t end = out.find('\n', pos);
        const std::string line = out.substr(pos, end - pos);
        if (line.rfind(root, 0) == 0)
            paths += line.substr(root.size() + 1, line.find(' ') - root.size() - 1) + ";";
        pos = end + 1;
    }
    return paths;
}

struct SelectCase
{
    const char *name;
    std::vector<std::string> args;
    std::string items;
};

// Cases show by their name in test listings.
void PrintTo(const SelectCase &c, std::ostream *os) { *os << c.name; }

class Selection : public Display, public ::testing::WithParamInterface<SelectCase>
{
protected:
    void SetUp() override
    {
        Display::SetUp();
        if (HasFatalFailure())
            return;
        for (const char *folder : {"t", "t/b", "t/b/deep", "t/a", "t/a.d"})
            dir.mkdir(folder);
        for (const char *file : {"t/x.txt", "t/noext", "t/.hidden", "t/b/y.txt", "t/b/deep/z.txt", "t/a/w.txt",
                                 "t/a/W.TXT", "t/a.d/v.txt"})
            dir.file(file);
    }
};

TEST_P(Selection, walksDepthFirstInNameOrder)
{
    const auto run = dir.run(GetParam().args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(pathsOf(run.out, dir.path()), GetParam().items);
}

INSTANTIATE_TEST_SUITE_P(
    PermsetFiles, Selection,
    ::testing::Values(
        SelectCase{"starDotStarCoversNamesWithoutADot", {"t/*.*"}, "t/.hidden;t/a;t/a.d;t/b;t/noext;t/x.txt;"},
        SelectCase{"starCoversNamesBeginningWithADot", {"t/*"}, "t/.hidden;t/a;t/a.d;t/b;t/noext;t/x.txt;"},
        SelectCase{"questionMarkIsOneCharacter", {"t/?"}, "t/a;t/b;"},
        SelectCase{"matchingIsCaseSensitive", {"t/a/*.txt"}, "t/a/w.txt;"},
        SelectCase{"patternDownTheTree", {"t/*.txt", "/T"}, "t/x.txt;t/a/w.txt;t/a.d/v.txt;t/b/y.txt;t/b/deep/z.txt;"},
        SelectCase{"folderAloneWithoutTree", {"t"}, "t;"},
        SelectCase{"folderThenItsWholeTree",
                   {"t", "/T"},
                   "t;t/.hidden;t/a;t/a.d;t/b;t/noext;t/x.txt;t/a/W.TXT;t/a/w.txt;t/a.d/v.txt;"
                   "t/b/deep;t/b/y.txt;t/b/deep/z.txt;"},
        SelectCase{"dotDotPartsAreResolvedByName", {"t/b/../a.d/v.txt"}, "t/a.d/v.txt;"}),
    [](const auto &p) { return std::string(p.param.name); });

TEST_F(Selection, rootFolderIsOneItemWithoutTree)
{
    const auto run = dir.run({"/"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.rfind("/ ", 0), 0u) << run.out;
    EXPECT_EQ(run.out.find("\n\n"), run.out.size() - 2) << "one item only";
}

TEST_F(Selection, nothingMatchingEnds2OrWithTree18)
{
    auto run = dir.run({"t/*.none"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "The system cannot find the file specified.\n");
    run = dir.run({"t/*.none", "/T"});
    EXPECT_EQ(run.exitCode, 18);
    EXPECT_EQ(run.err, "There are no more files.\n");
    run = dir.run({"t/*.none", "/T", "/E", "/G", "bin:R"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
}

TEST_F(Selection, pathOf260CharactersIsRefusedWith123)
{
    std::string name = "t/" + std::string(300, 'n');
    auto run = dir.run({name});
    EXPECT_EQ(run.exitCode, 123);
    EXPECT_EQ(run.err, "The filename, directory name, or volume label syntax is incorrect.\n");
    name = std::string(250 - dir.path().size(), 'n');
    dir.file("t/b/" + name.substr(0, 200));
    run = dir.run({"t", "/T"});
    EXPECT_EQ(run.exitCode, 0) << "paths below 260 characters are fine";
    // The folder's own path fits, searching inside it ("/*.*") would not.
    dir.mkdir("t/b/deep/" + std::string(257 - (dir / "t/b/deep/").size(), 'm'));
    run = dir.run({"t", "/T"});
    EXPECT_EQ(run.exitCode, 123);
}

TEST_F(Selection, unlistableFolderShowsAccessDeniedWithContinue)
{
    dir.sh("chmod 0700 t/b");
    auto run = dir.runAsNobody({"t/*.txt", "/T", "/C"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(pathsOf(run.out, dir.path()), "t/x.txt;t/a/w.txt;t/a.d/v.txt;t/b;");
    EXPECT_NE(run.out.find(dir / "t/b" + " ACCESS_DENIED\n"), std::string::npos) << run.out;
    run = dir.runAsNobody({"t/*.txt", "/T"});
    EXPECT_EQ(run.exitCode, 5);
    EXPECT_EQ(run.out.find("ACCESS_DENIED"), std::string::npos);
}

} // namespace
