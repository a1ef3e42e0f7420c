// The change modes on real files and folders: what getfacl shows afterwards.
#include "AclFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using permset::testing::AclTempDir;

namespace {

// The tree every case starts from: daemon may read the folders (and files
// created in them) and read the files.
const std::string kDir0 = "user::rwx,user:daemon:r-x,group::r-x,mask::r-x,other::r-x,"
                          "default:user::rwx,default:user:daemon:r-x,default:group::r-x,"
                          "default:mask::r-x,default:other::r-x";
// Files carry no default part, since only folders can have a default list. The mask is the union
// of the named entries and the owning group, here r--.
const std::string kFile0 = "user::rw-,user:daemon:r--,group::r--,mask::r--,other::r--";

// The test framework creates a new fixture object for each test, so a change made by one case
// cannot reach the next. Tests that need a different start alter this tree with setfacl before
// they run the program.
class AclTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so on a system without access
        // lists the tests fail here with the reason and not with confusing list differences.
        ASSERT_FALSE(dir.path().empty()) << "no file system with POSIX access lists found: " << dir.failure();
        dir.mkdir("d");
        dir.mkdir("d/sub");
        dir.file("d/f");
        dir.file("d/sub/g");
        // The lists are set after the whole tree exists. With the default entries already on d, a
        // new d/f would inherit group::r-x in place of its own group::r--, and kFile0 would no
        // longer match.
        dir.sh("setfacl -m u:daemon:r d/f d/sub/g && setfacl -m u:daemon:rx,d:u:daemon:rx d d/sub");
        // The expected lists below are written as changes to these two constants, so a wrong start
        // must stop the test before the program runs.
        ASSERT_EQ(dir.acl("d"), kDir0);
        ASSERT_EQ(dir.acl("d/f"), kFile0);
    }

    AclTempDir dir;
};

struct EditCase
{
    // Also becomes the suffix of the test name, so it may hold only letters, digits and
    // underscores and must be unique within the suite.
    const char *name;
    // The command line without the program name; paths are relative to the temporary folder.
    std::vector<std::string> args;
    // Expected lists of d, d/f, d/sub and d/sub/g; empty: unchanged.
    std::string d, f, sub, g;
};

// Cases show by their name in test listings.
void PrintTo(const EditCase &c, std::ostream *os) { *os << c.name; }

// Uses WithParamInterface and not TestWithParam, because AclTree already derives from the Test
// class and a second Test base would make the fixture ambiguous.
class ChangeMode : public AclTree, public ::testing::WithParamInterface<EditCase>
{
};

TEST_P(ChangeMode, leavesTheListsGetfaclShows)
{
    const EditCase &c = GetParam();
    const auto run = dir.run(c.args);
    // These checks are not fatal, so after a bad exit code the lists are still compared and show
    // how far the run came.
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.err, "");
    // All four lists are compared in each case, so a change without /T that strays into the files
    // or the subfolder fails too.
    EXPECT_EQ(dir.acl("d"), c.d.empty() ? kDir0 : c.d);
    EXPECT_EQ(dir.acl("d/f"), c.f.empty() ? kFile0 : c.f);
    EXPECT_EQ(dir.acl("d/sub"), c.sub.empty() ? kDir0 : c.sub);
    EXPECT_EQ(dir.acl("d/sub/g"), c.g.empty() ? kFile0 : c.g);
}

// R stands for r-x on files as well as on folders. The daemon entry is gone, and the mask is
// recomputed from bin and the emptied group.
const std::string kReplacedFileBin = "user::rw-,user:bin:r-x,group::---,mask::r-x,other::---";
const std::string kReplacedDirBin = "user::rwx,user:bin:r-x,group::---,mask::r-x,other::---,default:user::rwx,"
                                    "default:user:bin:r-x,default:group::---,default:mask::r-x,default:other::---";
// Named users are listed in order of their numeric ids, which puts daemon ahead of bin here even
// though bin was added later.
const std::string kGrantedDirBin = "user::rwx,user:daemon:r-x,user:bin:r-x,group::r-x,mask::r-x,other::r-x,"
                                   "default:user::rwx,default:user:daemon:r-x,default:user:bin:r-x,default:group::r-x,"
                                   "default:mask::r-x,default:other::r-x";
// The mask has to widen from r-- to r-x, or bin's new x would have no effect. The entries of
// daemon and the group stay as they were.
const std::string kGrantedFileBin = "user::rw-,user:daemon:r--,user:bin:r-x,group::r--,mask::r-x,other::r--";
// W adds to what daemon holds: r-x and -w- give rwx, in the folder's own list and in the default
// list alike. The mask follows to rwx while the group keeps r-x.
const std::string kDirDaemonWrite = "user::rwx,user:daemon:rwx,group::r-x,mask::rwx,other::r-x,default:user::rwx,"
                                    "default:user:daemon:rwx,default:group::r-x,default:mask::rwx,default:other::r-x";
const std::string kFileDaemonWrite = "user::rw-,user:daemon:rw-,group::r--,mask::rw-,other::r--";
// Once the last named entry is gone the mask goes as well, in both lists. The three base entries
// of the default list remain.
const std::string kDirRevoked =
    "user::rwx,group::r-x,other::r-x,default:user::rwx,default:group::r-x,default:other::r-x";
const std::string kFileRevoked = "user::rw-,group::r--,other::r--";
// The entry must stay with no rights and not be removed: a matching named user entry decides the
// access, so daemon gets nothing, whereas without it the r-x of the group or of others would
// apply.
const std::string kDirDenied = "user::rwx,user:daemon:---,group::r-x,mask::r-x,other::r-x,default:user::rwx,"
                               "default:user:daemon:---,default:group::r-x,default:mask::r-x,default:other::r-x";
const std::string kFileDenied = "user::rw-,user:daemon:---,group::r--,mask::r--,other::r--";

// An account is followed by one or two rights, and @ marks a group. The right before the semicolon
// goes into the default list, the one after it into the folder's own list; a single right serves
// both. So "bin:R;F" gives the folder user:bin:rwx and its default list user:bin:r-x. A T after
// the semicolon leaves the account out of the default list. In editGrantFolderSpecAndPermApart,
// "daemon:W;X" turns the default entry into rwx, while the folder's own r-x already contains x and
// stays. The replace cases need /Y, as they would otherwise ask.
INSTANTIATE_TEST_SUITE_P(
    PermsetFiles, ChangeMode,
    ::testing::Values(
        // Replace: the owner keeps its entry, group and others lose theirs.
        EditCase{"replaceFile", {"d/f", "/P", "bin:R", "/Y"}, "", kReplacedFileBin, "", ""},
        EditCase{"replaceFolderSpecForTheFolderPermForItsFiles",
                 {"d", "/P", "bin:R;F", "/Y"},
                 "user::rwx,user:bin:rwx,group::---,mask::rwx,other::---,default:user::rwx,"
                 "default:user:bin:r-x,default:group::---,default:mask::r-x,default:other::---",
                 "",
                 "",
                 ""},
        EditCase{"replaceFolderWithoutFileInheritance",
                 {"d", "/G", "bin:R;TF", "/Y"},
                 "user::rwx,user:bin:rwx,group::---,mask::rwx,other::---,default:user::rwx,"
                 "default:group::---,default:other::---",
                 "",
                 "",
                 ""},
        EditCase{"replaceTree",
                 {"d", "/T", "/G", "bin:R", "/Y"},
                 kReplacedDirBin,
                 kReplacedFileBin,
                 kReplacedDirBin,
                 kReplacedFileBin},
        EditCase{"replaceNamingTheOwningGroupFillsItsEntry",
                 {"d", "/P", "@root:R;F", "bin:R", "/Y"},
                 "user::rwx,user:bin:r-x,group::rwx,mask::rwx,other::---,default:user::rwx,"
                 "default:user:bin:r-x,default:group::r-x,default:mask::r-x,default:other::---",
                 "",
                 "",
                 ""},
        EditCase{"replaceWithNoRightsDenies",
                 {"d/f", "/P", "bin:N", "/Y"},
                 "",
                 "user::rw-,user:bin:---,group::---,mask::---,other::---",
                 "",
                 ""},
        EditCase{"replaceWithGroupGrantAndDeny",
                 {"d", "/G", "@adm:F", "/D", "daemon", "/Y"},
                 "user::rwx,user:daemon:---,group::---,group:adm:rwx,mask::rwx,other::---,"
                 "default:user::rwx,default:user:daemon:---,default:group::---,"
                 "default:group:adm:rwx,default:mask::rwx,default:other::---",
                 "",
                 "",
                 ""},
        EditCase{"replaceTreeByDenialOnly",
                 {"d", "/T", "/D", "daemon", "/Y"},
                 "user::rwx,user:daemon:---,group::---,mask::---,other::---,default:user::rwx,"
                 "default:user:daemon:---,default:group::---,default:mask::---,"
                 "default:other::---",
                 "user::rw-,user:daemon:---,group::---,mask::---,other::---",
                 "user::rwx,user:daemon:---,group::---,mask::---,other::---,default:user::rwx,"
                 "default:user:daemon:---,default:group::---,default:mask::---,"
                 "default:other::---",
                 "user::rw-,user:daemon:---,group::---,mask::---,other::---"},
        // Edit grant: the rights are added to the account's entries.
        EditCase{"editGrantFile", {"d/f", "/E", "/G", "daemon:W"}, "", kFileDaemonWrite, "", ""},
        EditCase{"editGrantNewGroupOnFile",
                 {"d/f", "/E", "/G", "@adm:R"},
                 "",
                 "user::rw-,user:daemon:r--,group::r--,group:adm:r-x,mask::r-x,other::r--",
                 "",
                 ""},
        EditCase{"editGrantFolder", {"d", "/E", "/G", "daemon:W"}, kDirDaemonWrite, "", "", ""},
        EditCase{"editGrantFolderSpecAndPermApart",
                 {"d", "/E", "/G", "daemon:W;X"},
                 "user::rwx,user:daemon:r-x,group::r-x,mask::r-x,other::r-x,default:user::rwx,"
                 "default:user:daemon:rwx,default:group::r-x,default:mask::rwx,"
                 "default:other::r-x",
                 "",
                 "",
                 ""},
        EditCase{"editGrantTree",
                 {"d", "/T", "/E", "/G", "bin:R"},
                 kGrantedDirBin,
                 kGrantedFileBin,
                 kGrantedDirBin,
                 kGrantedFileBin},
        // Edit own entries: accounts without an entry are left out.
        EditCase{"editXGrantFile", {"d/f", "/X", "/G", "daemon:W", "@adm:R"}, "", kFileDaemonWrite, "", ""},
        EditCase{"editXGrantFolder", {"d", "/X", "/G", "daemon:W", "bin:R"}, kDirDaemonWrite, "", "", ""},
        EditCase{"editXGrantTree",
                 {"d", "/T", "/X", "/G", "daemon:W", "bin:R"},
                 kDirDaemonWrite,
                 kFileDaemonWrite,
                 kDirDaemonWrite,
                 kFileDaemonWrite},
        EditCase{"editXWithoutEntryChangesNothing", {"d", "/T", "/X", "/G", "bin:F"}, "", "", "", ""},
        // Revoke removes the account from access and default lists.
        EditCase{"revokeFile", {"d/f", "/E", "/R", "daemon"}, "", kFileRevoked, "", ""},
        EditCase{"revokeFolder", {"d", "/E", "/R", "daemon"}, kDirRevoked, "", "", ""},
        EditCase{"revokeTree", {"d", "/T", "/E", "/R", "daemon"}, kDirRevoked, kFileRevoked, kDirRevoked, kFileRevoked},
        // Deny puts an entry without rights in place of the account's entries.
        EditCase{"denyFile", {"d/f", "/E", "/D", "daemon"}, "", kFileDenied, "", ""},
        EditCase{"denyFolderNewAccount",
                 {"d", "/E", "/D", "bin"},
                 "user::rwx,user:daemon:r-x,user:bin:---,group::r-x,mask::r-x,other::r-x,"
                 "default:user::rwx,default:user:daemon:r-x,default:user:bin:---,"
                 "default:group::r-x,default:mask::r-x,default:other::r-x",
                 "",
                 "",
                 ""},
        EditCase{"denyTree", {"d", "/T", "/E", "/D", "daemon"}, kDirDenied, kFileDenied, kDirDenied, kFileDenied}),
    [](const auto &p) { return std::string(p.param.name); });

// A folder is reported before its contents, and d/f comes before d/sub and what lies in it.
TEST_F(AclTree, processedLinesNameEveryItemInWalkOrder)
{
    const auto run = dir.run({"d", "/T", "/E", "/G", "bin:R"});
    // The slash operator joins a path to the temporary folder and binds tighter than plus, so each
    // path is complete before the text is appended. The file lines have two spaces after the
    // colon, the dir lines one.
    EXPECT_EQ(run.out, "processed dir: " + dir / "d"
                           + "\n"
                             "processed file:  "
                           + dir / "d/f"
                           + "\n"
                             "processed dir: "
                           + dir / "d/sub"
                           + "\n"
                             "processed file:  "
                           + dir / "d/sub/g" + "\n");
}

// The folder gets different rights in its own and its default list, so that the two halves of the
// display can be told apart: bin shows F in the first and R, with inheritance flags, in the
// second.
TEST_F(AclTree, displayShowsTheListsLeftByAChange)
{
    ASSERT_EQ(dir.run({"d", "/T", "/P", "bin:R;F", "/Y"}).exitCode, 0);
    auto run = dir.run({"d"});
    std::string path = dir / "d";
    // The path is printed on the first row only; the later rows are indented by its length.
    std::string pad(path.size(), ' ');
    // An entry without any rights, such as the emptied group, appears as special access with no
    // rows below it. The rows of the default list carry (OI)(CI)(IO).
    EXPECT_EQ(run.out, path + " owner\\root:F \n" + pad + " bin:F \n" + pad + " group\\@root:(special access:)\n \n"
                           + pad + " mask:F \n" + pad + " other:(special access:)\n \n" + pad
                           + " owner\\root:(OI)(CI)(IO)F \n" + pad + " bin:(OI)(CI)(IO)R \n" + pad
                           + " group\\@root:(OI)(CI)(IO)(special access:)\n \n" + pad + " mask:(OI)(CI)(IO)R \n" + pad
                           + " other:(OI)(CI)(IO)(special access:)\n \n" + "\n");
    run = dir.run({"d/f"});
    path = dir / "d/f";
    pad = std::string(path.size(), ' ');
    // The owner's rw- matches no single letter, since R also includes x, so its rights are listed
    // one by one. Their column is the path length plus 12 for the owner label with its leading
    // space and colon, plus 17 for "(special access:)".
    EXPECT_EQ(run.out, path + " owner\\root:(special access:)\n"
                           + permset::testing::specialRows("rw-", path.size() + 12 + 17) + " \n" + pad + " bin:R \n"
                           + pad + " group\\@root:(special access:)\n \n" + pad + " mask:R \n" + pad
                           + " other:(special access:)\n \n" + "\n");
}

TEST_F(AclTree, editFoldsTheMaskSoThatNoEntryGainsRights)
{
    // bin holds rwx, but the mask lets only r-- through.
    dir.sh("setfacl -m u:bin:rwx,m::r d/f");
    // The new entry needs w, so the mask must grow from r-- to rw-. If bin kept its stored rwx, it
    // would gain w by that.
    const auto run = dir.run({"d/f", "/E", "/G", "@adm:W"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Each old entry is first cut down to what the old mask let through: bin's rwx and r-- give
    // r--. Then adm is added with -w-, and the new mask is the union, rw-.
    EXPECT_EQ(dir.acl("d/f"), "user::rw-,user:daemon:r--,user:bin:r--,group::r--,group:adm:-w-,mask::rw-,"
                              "other::r--");
}

TEST_F(AclTree, grantReplacesADenial)
{
    // This is the same entry that /D leaves behind: daemon is named but has no rights. The grant
    // must turn it into r-x and widen the mask to match.
    dir.sh("setfacl -m u:daemon:- d/f");
    ASSERT_EQ(dir.run({"d/f", "/E", "/G", "daemon:R"}).exitCode, 0);
    EXPECT_EQ(dir.acl("d/f"), "user::rw-,user:daemon:r-x,group::r--,mask::r-x,other::r--");
}

TEST_F(AclTree, firstDefaultEntryStartsFromTheFoldersOwnEntries)
{
    // Removes the named entries and the default list, then sets the mode to 0750, so that others
    // have no rights in the folder itself.
    dir.sh("setfacl -b d && chmod 0750 d");
    // A default list needs entries for owner, group and others. As the folder has none yet, they
    // are copied from its own list, which is why the default entry for others is --- here.
    ASSERT_EQ(dir.run({"d", "/E", "/G", "daemon:R;W"}).exitCode, 0);
    // W goes to the folder and R to the default list. The folder's mask is r-x joined with -w-,
    // that is rwx; the default mask stays at r-x.
    EXPECT_EQ(dir.acl("d"), "user::rwx,user:daemon:-w-,group::r-x,mask::rwx,other::---,"
                            "default:user::rwx,default:user:daemon:r-x,default:group::r-x,"
                            "default:mask::r-x,default:other::---");
}

TEST_F(AclTree, editReplaceWithoutFileInheritanceDropsTheDefaultEntry)
{
    ASSERT_EQ(dir.run({"d", "/E", "/P", "daemon:R;TW"}).exitCode, 0);
    // Replacing does not add: daemon's r-x becomes -w-, not rwx. The T takes daemon out of the
    // default list, and with no named entry left there its mask disappears, while the three base
    // entries stay.
    EXPECT_EQ(dir.acl("d"), "user::rwx,user:daemon:-w-,group::r-x,mask::rwx,other::r-x,"
                            "default:user::rwx,default:group::r-x,default:other::r-x");
}

TEST_F(AclTree, revokingTheLastNamedEntryLeavesPlainModeBits)
{
    ASSERT_EQ(dir.run({"d/f", "/E", "/R", "daemon"}).exitCode, 0);
    // While a list has a mask, the group digit of the mode shows the mask and not the group's own
    // entry. With the list reduced to its base entries, the mode alone describes it: rw-, r--, r--
    // is 644.
    const auto r = permset::testing::runProcess({"stat", "-c", "%a", dir / "d/f"});
    EXPECT_EQ(r.out, "644\n");
}

TEST_F(AclTree, unknownAccountTouchesNoFile)
{
    // The valid account comes first on purpose: bin:R must not be applied before the second name
    // is found to be unknown. All names are thus resolved before the walk starts.
    const auto run = dir.run({"d", "/T", "/E", "/G", "bin:R", "no-such-account-x:R"});
    // A process exit status keeps only the low eight bits, so 1332 arrives as 52.
    EXPECT_EQ(run.exitCode, 1332 % 256);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "No mapping between account names and security IDs was done.\n");
    EXPECT_EQ(dir.acl("d"), kDir0);
}

// ---------------------------------------------------------------------------
// The confirmation question of the replace mode.

struct AnswerCase
{
    const char *name;
    // Passed to the program as its standard input, with a line end only where the case writes one.
    std::string input;
    bool changes;
};

// Cases show by their name in test listings.
void PrintTo(const AnswerCase &c, std::ostream *os) { *os << c.name; }

// Starts from the same tree as the other cases, so a refused change can be checked against kFile0.
class Confirmation : public AclTree, public ::testing::WithParamInterface<AnswerCase>
{
};

TEST_P(Confirmation, goesOnOnlyForYOrYes)
{
    const auto run = dir.run({"d/f", "/P", "bin:R"}, GetParam().input);
    // Declining is not an error: the exit code is 0 whether or not the change is made.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    if (GetParam().changes) {
        // The question ends without a line break, and the answer comes from the input and is not
        // echoed, so the first processed line follows on the same line.
        EXPECT_EQ(run.out, "Are you sure (Y/N)?processed file:  " + dir / "d/f" + "\n");
        EXPECT_EQ(dir.acl("d/f"), kReplacedFileBin);
    } else {
        EXPECT_EQ(run.out, "Are you sure (Y/N)?");
        EXPECT_EQ(dir.acl("d/f"), kFile0);
    }
}

// The whole answer counts, without regard to case: y and YES go on, while yep stops although it
// begins with yes's first letters. A missing line end does not spoil a yes.
INSTANTIATE_TEST_SUITE_P(PermsetFiles, Confirmation,
                         ::testing::Values(AnswerCase{"y", "y\n", true}, AnswerCase{"YES", "YES\n", true},
                                           AnswerCase{"yesLowerCaseWithoutLineEnd", "yes", true},
                                           AnswerCase{"n", "n\n", false}, AnswerCase{"emptyLine", "\n", false},
                                           AnswerCase{"yep", "yep\n", false}, AnswerCase{"endOfInput", "", false}),
                         [](const auto &p) { return std::string(p.param.name); });

TEST_F(AclTree, editModesAndYesAskNothing)
{
    // The input offers a refusal that would stop the run if it were read, so a processed line
    // shows that no question was asked.
    EXPECT_EQ(dir.run({"d/f", "/P", "bin:R", "/Y"}, "n\n").out, "processed file:  " + dir / "d/f" + "\n");
    // The first run has already given bin these rights, so this one has nothing to add, yet the
    // file is still reported as processed.
    EXPECT_EQ(dir.run({"d/f", "/E", "/G", "bin:R"}, "n\n").out, "processed file:  " + dir / "d/f" + "\n");
}

// ---------------------------------------------------------------------------
// Symbolic links are never followed.

TEST_F(AclTree, symlinkInsideATreeLeavesItsTargetUnchanged)
{
    // Both targets lie beside d and not in it, so the walk could reach them only through the
    // links.
    dir.file("outside");
    dir.mkdir("outdir");
    // A relative link target is resolved from the folder that holds the link, hence one step up
    // from d and two from d/sub. One link leads to a file, the other to a folder.
    dir.sh("ln -s ../outside d/link && ln -s ../../outdir d/sub/dirlink");
    // The targets were not given the daemon entries of the tree, so their lists are recorded here
    // and not compared with the constants.
    const std::string fileBefore = dir.acl("outside");
    const std::string dirBefore = dir.acl("outdir");
    const auto run = dir.run({"d", "/T", "/P", "bin:R", "/Y"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(dir.acl("outside"), fileBefore);
    EXPECT_EQ(dir.acl("outdir"), dirBefore);
    // Searches for the line instead of comparing the whole output, so the place of the links in
    // the walk is not fixed by this test.
    EXPECT_NE(run.out.find("symbolic link skipped:  " + dir / "d/link" + "\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("symbolic link skipped:  " + dir / "d/sub/dirlink" + "\n"), std::string::npos);
    // Shows that the run did change the real files around the skipped links.
    EXPECT_EQ(dir.acl("d/f"), kReplacedFileBin);
}

TEST_F(AclTree, fifoIsChangedWithoutBeingOpened)
{
    // A new pipe inherits the default entries of d; removing them leaves the plain mode 0644 that
    // the expected list builds on.
    dir.sh("mkfifo -m 0644 d/pipe && setfacl -b d/pipe");
    // Opening a pipe for reading normally blocks until a writer appears, and there is none here. A
    // change made through an opened file would hang at this point.
    const auto run = dir.run({"d/pipe", "/E", "/G", "bin:R"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(dir.acl("d/pipe"), "user::rw-,user:bin:r-x,group::r--,mask::r-x,other::r--");
}

// ---------------------------------------------------------------------------
// Runs without the rights to change a list, as an unprivileged account.

class Denied : public AclTree
{
protected:
    void SetUp() override
    {
        // The override hides the base version, so the tree has to be set up by an explicit call.
        AclTree::SetUp();
        // A fatal failure returns only from the function it occurs in. Without this check, the
        // steps below would run on a tree that was not built.
        if (HasFatalFailure())
            return;
        // "a" belongs to root, "b" to nobody: nobody may change only "b".
        dir.file("d/a");
        dir.file("d/b");
        // New files in d inherit daemon's entry from the default list; removing it leaves base
        // entries only. Giving d/b to nobody requires the test itself to run with the right to
        // change owners.
        dir.sh("setfacl -b d/a d/b && chown nobody:nogroup d/b");
    }
};

TEST_F(Denied, fileOfAnotherOwnerEndsTheRunWithAccessDenied)
{
    // The pattern matches names of one character, so it covers d/a, d/b and d/f but not d/sub.
    const auto run = dir.runAsNobody({"d/?", "/E", "/G", "nobody:R"});
    EXPECT_EQ(run.exitCode, 5);
    EXPECT_EQ(run.out, "Access denied:  " + dir / "d/a" + "\n");
    EXPECT_EQ(run.err, "Access is denied.\n");
    // The run ended at d/a: d/b is left unchanged although nobody owns it and could have changed
    // it.
    EXPECT_EQ(dir.acl("d/b"), "user::rw-,group::r--,other::r--");
}

TEST_F(Denied, continueGoesOnToTheNextFile)
{
    const auto run = dir.runAsNobody({"d/?", "/E", "/G", "nobody:R", "/C"});
    // With /C the refusals do not affect the exit code; they appear only as lines in the output.
    // Here two of three files are refused, as d/f belongs to root too.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Access denied:  " + dir / "d/a"
                           + "\n"
                             "processed file:  "
                           + dir / "d/b"
                           + "\n"
                             "Access denied:  "
                           + dir / "d/f" + "\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(dir.acl("d/a"), "user::rw-,group::r--,other::r--");
    // The grant of R adds r-x for nobody, and the mask is created along with this first named
    // entry.
    EXPECT_EQ(dir.acl("d/b"), "user::rw-,user:nobody:r-x,group::r--,mask::r-x,other::r--");
}

TEST_F(Denied, folderOfAnotherOwnerIsStillReportedAsProcessed)
{
    const auto run = dir.runAsNobody({"d", "/E", "/G", "nobody:R"});
    // The refusal shows in the exit code alone, since a folder gets its processed line, unlike a
    // file, whose line reads "Access denied:".
    EXPECT_EQ(run.exitCode, 5);
    EXPECT_EQ(run.out, "processed dir: " + dir / "d" + "\n");
    // Confirms that the reported folder was in fact left as it was.
    EXPECT_EQ(dir.acl("d"), kDir0);
}

TEST_F(Denied, unlistableFolderIsReportedAndSkippedWithContinue)
{
    dir.mkdir("d/closed");
    dir.file("d/closed/inside");
    // Mode 0700 closes the new folder to nobody, who then cannot list it. Owning d/sub/g gives
    // nobody one file deeper in the tree that can be changed.
    dir.sh("chmod 0700 d/closed && chown nobody:nogroup d/sub/g");
    const auto run = dir.runAsNobody({"d", "/T", "/E", "/G", "nobody:R", "/C"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Access denied:  " + dir / "d/closed" + "\n"), std::string::npos) << run.out;
    // d/sub comes after d/closed in the walk, so this line shows that the run went on past the
    // closed folder and also entered d/sub, which nobody may read but not change.
    EXPECT_NE(run.out.find("processed file:  " + dir / "d/sub/g" + "\n"), std::string::npos) << run.out;
    // The file in the closed folder must not be named at all, neither as processed nor as denied.
    EXPECT_EQ(run.out.find("inside"), std::string::npos);
}

} // namespace
