#include "permset/CAccountAccess.h"
#include "permset/CommandLine.h"
#include "permset/Console.h"
#include "permset/Messages.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace permset;

namespace {

struct ToolRun
{
    int code;
    std::string out;
    std::string err;
};

ToolRun runTool(std::vector<std::string> args, const std::string &input = "", bool terminal = false)
{
    args.insert(args.begin(), "permset");
    std::vector<const char *> argv;
    for (const std::string &a : args)
        argv.push_back(a.c_str());
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    Console console{in, out, err, terminal};
    const int code = runPermset(static_cast<int>(argv.size()), argv.data(), console);
    return {code, out.str(), err.str()};
}

std::string caseName(const std::string &text)
{
    std::string name;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (c == ';')
            name += "_semicolon_";
        else if (c == '/')
            name += "_slash_";
        else if (c == '@')
            name += "_at_";
        else
            name += '_';
    }
    return name;
}

// ---------------------------------------------------------------------------
// Syntax errors: the usage text on standard output, 160, nothing on stderr.

struct SyntaxCase
{
    const char *name;
    std::vector<std::string> args;
};

// Cases show by their name in test listings.
void PrintTo(const SyntaxCase &c, std::ostream *os) { *os << c.name; }

class SyntaxError : public ::testing::TestWithParam<SyntaxCase>
{
};

TEST_P(SyntaxError, printsUsageOnStdoutAndEnds160)
{
    const ToolRun run = runTool(GetParam().args);
    EXPECT_EQ(run.code, 160);
    EXPECT_EQ(run.out, messageText(MSG_USAGE));
    EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, SyntaxError,
    ::testing::Values(
        SyntaxCase{"noArgument", {}}, SyntaxCase{"fileArgumentIsASwitch", {"/T"}},
        SyntaxCase{"fileArgumentIsALongSwitchInOtherCase", {"/gRaNt", "f"}},
        SyntaxCase{"unknownSwitchWordAfterFile", {"f", "/Gr"}}, SyntaxCase{"userBehindFileName", {"f", "bob:R"}},
        SyntaxCase{"pathLikeArgumentWithNoListOpen", {"f", "/srv"}}, SyntaxCase{"grantAtTheEnd", {"f", "/G"}},
        SyntaxCase{"grantDirectlyFollowedByEdit", {"f", "/G", "/E", "bob:R"}},
        SyntaxCase{"listSwitchDirectlyFollowedByListSwitch", {"f", "/R", "/D", "bob"}},
        SyntaxCase{"grantGivenTwice", {"f", "/G", "a:R", "/G", "b:R"}},
        SyntaxCase{"grantTwiceInLongAndShortForm", {"f", "/grant", "a:R", "/g", "b:R"}},
        SyntaxCase{"editTogetherWithEditX", {"f", "/E", "/X", "/G", "a:R"}},
        SyntaxCase{"editGivenTwice", {"f", "/E", "/e"}}, SyntaxCase{"treeGivenTwice", {"f", "/T", "/Tree"}},
        SyntaxCase{"yesGivenTwice", {"f", "/Y", "/yes", "/P", "a:R"}},
        SyntaxCase{"userAfterEditClosedTheList", {"f", "/G", "bob:R", "/E", "alice"}},
        SyntaxCase{"userAfterTreeClosedTheList", {"f", "/R", "bob", "/T", "alice"}},
        SyntaxCase{"revokeWithoutUserAtTheEnd", {"f", "/E", "/Revoke"}}),
    [](const auto &p) { return std::string(p.param.name); });

// ---------------------------------------------------------------------------
// Accepted command lines: switches in long and short form, any case.

struct ParseCase
{
    const char *name;
    std::vector<std::string> args;
    unsigned flags;
    Mode mode;
};

// Cases show by their name in test listings.
void PrintTo(const ParseCase &c, std::ostream *os) { *os << c.name; }

class ParsesCommandLine : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(ParsesCommandLine, setsFlagsAndMode)
{
    std::vector<std::string> args = GetParam().args;
    args.insert(args.begin(), "permset");
    std::vector<const char *> argv;
    for (const std::string &a : args)
        argv.push_back(a.c_str());
    CmdLine cmd;
    ASSERT_EQ(GetCmdLineArgs(static_cast<int>(argv.size()), argv.data(), cmd), 0);
    EXPECT_EQ(cmd.flags, GetParam().flags);
    EXPECT_EQ(cmd.mode, GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, ParsesCommandLine,
    ::testing::Values(
        ParseCase{"fileAloneDisplays", {"f"}, 0, MODE_DISPLAY}, ParseCase{"rootPathIsAFile", {"/"}, 0, MODE_DISPLAY},
        ParseCase{"absolutePathIsAFile", {"/srv/x"}, 0, MODE_DISPLAY},
        ParseCase{"rootNameThatIsASwitchWord", {"/./t"}, 0, MODE_DISPLAY},
        ParseCase{"shortSwitchesLowerCase", {"f", "/t", "/c"}, OPT_TREE | OPT_CONTINUE, MODE_DISPLAY},
        ParseCase{"longSwitchesMixedCase", {"f", "/tReE", "/CONTINUE"}, OPT_TREE | OPT_CONTINUE, MODE_DISPLAY},
        ParseCase{"grantLongFormReplaces", {"f", "/Grant", "bob:R"}, OPT_GRANT, MODE_REPLACE},
        ParseCase{"grantUpperLongForm", {"f", "/GRANT", "bob:R", "alice:F"}, OPT_GRANT, MODE_REPLACE},
        ParseCase{"replaceLongFormWithYes", {"f", "/REPLACE", "bob:R", "/yes"}, OPT_REPLACE | OPT_YES, MODE_REPLACE},
        ParseCase{"editLongForm", {"f", "/edit", "/revoke", "bob"}, OPT_REVOKE, MODE_EDIT},
        ParseCase{"editXLongForm", {"f", "/editx", "/deny", "bob"}, OPT_DENY, MODE_EDIT_OWN},
        ParseCase{"editWithoutUsers", {"f", "/x"}, 0, MODE_EDIT_OWN},
        ParseCase{"userMayLookLikeAPath", {"f", "/D", "/srv"}, OPT_DENY, MODE_REPLACE},
        ParseCase{"allListsAfterEachOther",
                  {"f", "/p", "a:R", "/r", "b", "/d", "c", "/g", "d:R", "/e"},
                  OPT_REPLACE | OPT_REVOKE | OPT_DENY | OPT_GRANT,
                  MODE_EDIT}),
    [](const auto &p) { return std::string(p.param.name); });

TEST(CommandLine, recordsTheUsersOfEachList)
{
    const char *argv[] = {"permset", "f", "/G", "a:R", "b:F", "/T", "/R", "c"};
    CmdLine cmd;
    ASSERT_EQ(GetCmdLineArgs(8, argv, cmd), 0);
    EXPECT_EQ(cmd.start[LIST_GRANT], 3);
    EXPECT_EQ(cmd.end[LIST_GRANT], 5);
    EXPECT_EQ(cmd.start[LIST_REVOKE], 7);
    EXPECT_EQ(cmd.end[LIST_REVOKE], 8);
    EXPECT_EQ(cmd.start[LIST_DENY], cmd.end[LIST_DENY]);
}

// ---------------------------------------------------------------------------
// The "user:perm;spec" arguments.

struct AccessCase
{
    const char *argument;
    bool ok;
    std::string user;
    unsigned rights;
    unsigned folderRights;
    bool noFileInheritance;
};

// Cases show by their name in test listings.
void PrintTo(const AccessCase &c, std::ostream *os) { *os << c.argument; }

class UserAndAccess : public ::testing::TestWithParam<AccessCase>
{
};

TEST_P(UserAndAccess, parsesUserAndRights)
{
    const AccessCase &c = GetParam();
    std::string user;
    AccessRequest request;
    ASSERT_EQ(GetUserAndAccess(c.argument, user, request), c.ok);
    if (!c.ok)
        return;
    EXPECT_EQ(user, c.user);
    EXPECT_EQ(request.rights, c.rights);
    EXPECT_EQ(request.folderRights, c.folderRights);
    EXPECT_EQ(request.noFileInheritance, c.noFileInheritance);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, UserAndAccess,
    ::testing::Values(AccessCase{"bob:R", true, "bob", 5, 5, false}, AccessCase{"bob:c", true, "bob", 7, 7, false},
                      AccessCase{"@adm:XE", true, "@adm", 5, 5, false}, AccessCase{"bob:W;R", true, "bob", 2, 5, false},
                      AccessCase{"bob:R;F", true, "bob", 5, 7, false}, AccessCase{"bob:R;TF", true, "bob", 5, 7, true},
                      AccessCase{"bob:R;WTE", true, "bob", 5, 4, true}, AccessCase{"bob:R;", true, "bob", 5, 0, false},
                      AccessCase{"bob:;R", true, "bob", 0, 5, false}, AccessCase{"bob:N", true, "bob", 0, 0, false},
                      AccessCase{"bob:RD", true, "bob", 5, 5, false}, AccessCase{"bob:R/x", true, "bob", 5, 5, false},
                      AccessCase{"bob", false, "", 0, 0, false}, AccessCase{"bob:R:F", false, "", 0, 0, false},
                      AccessCase{"bob:T", false, "", 0, 0, false}, AccessCase{"bob:R;T", false, "", 0, 0, false},
                      AccessCase{"bob:R;RT", false, "", 0, 0, false}, AccessCase{"bob:R;T/", false, "", 0, 0, false},
                      AccessCase{"bob:RQ", false, "", 0, 0, false}),
    [](const auto &p) { return caseName(p.param.argument); });

// Arguments that parse but ask for nothing a grant or a POSIX list can hold
// end with the text of 160 on stderr, without the usage.
class RefusedRights : public ::testing::TestWithParam<std::vector<std::string>>
{
};

TEST_P(RefusedRights, endWith160AndItsText)
{
    const ToolRun run = runTool(GetParam());
    EXPECT_EQ(run.code, 160);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "One or more arguments are not correct.\n");
}

INSTANTIATE_TEST_SUITE_P(CommandLine, RefusedRights,
                         ::testing::Values(std::vector<std::string>{"f", "/G", "root:R;T"},
                                           std::vector<std::string>{"f", "/G", "root"},
                                           std::vector<std::string>{"f", "/G", "root:;R"},
                                           std::vector<std::string>{"f", "/G", "root:N"},
                                           std::vector<std::string>{"f", "/G", "root:P"},
                                           std::vector<std::string>{"f", "/P", "root:OD", "/Y"},
                                           std::vector<std::string>{"f", "/G", "root:R;D"},
                                           std::vector<std::string>{"f", "/G", "root:R", "/D", "root"},
                                           std::vector<std::string>{"f", "/E", "/G", "@root:R", "@root:F"}),
                         [](const auto &p) {
                             std::string name;
                             for (const std::string &a : p.param)
                                 name += a + " ";
                             return caseName(name);
                         });

TEST(CommandLine, unknownAccountEndsWith1332BeforeAnyFileIsTouched)
{
    const ToolRun run = runTool({"/nonexistent/file", "/E", "/G", "no-such-user-here:R"});
    EXPECT_EQ(run.code, 1332);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "No mapping between account names and security IDs was done.\n");
    EXPECT_EQ(exitStatus(run.code), 52);
}

TEST(CommandLine, sixtyFiveUsersEndWith111)
{
    // 64 distinct accounts of the system, users and groups alike.
    std::vector<std::string> names;
    std::set<std::string> seen;
    setpwent();
    while (const passwd *pw = getpwent()) {
        if (names.size() < 64 && seen.insert(pw->pw_name).second)
            names.push_back(pw->pw_name);
    }
    endpwent();
    setgrent();
    std::set<std::string> groups;
    while (const group *gr = getgrent()) {
        if (names.size() < 64 && groups.insert(gr->gr_name).second)
            names.push_back(std::string("@") + gr->gr_name);
    }
    endgrent();
    if (names.size() < 64)
        GTEST_SKIP() << "the system has only " << names.size() << " users and groups";

    std::vector<std::string> args = {"/nonexistent/file", "/E", "/D"};
    args.insert(args.end(), names.begin(), names.end());
    EXPECT_EQ(runTool(args).code, 2) << "64 accounts are accepted, then the file is missing";
    args.push_back("not-even-looked-up");
    const ToolRun run = runTool(args);
    EXPECT_EQ(run.code, 111);
    EXPECT_EQ(run.err, "The file name is too long.\n");
}

TEST(CommandLine, usageIsPagedOnlyOnATerminal)
{
    const std::string usage = messageText(MSG_USAGE);
    std::size_t cut = 0;
    for (int i = 0; i < 22; ++i)
        cut = usage.find('\n', cut) + 1;
    const ToolRun paged = runTool({}, "\n", true);
    EXPECT_EQ(paged.out, usage.substr(0, cut) + "\nPress ENTER to continue..." + usage.substr(cut));
    EXPECT_EQ(runTool({}, "", false).out, usage);
}

TEST(CommandLine, usageHasItsThirtyNineLines)
{
    const std::string usage = messageText(MSG_USAGE);
    EXPECT_EQ(std::count(usage.begin(), usage.end(), '\n'), 39);
    EXPECT_NE(usage.find("   /X                 Same as /E except it only affects the ACEs that the \n"),
              std::string::npos);
    EXPECT_NE(usage.find("file inheritence in this\n"), std::string::npos);
    EXPECT_NE(usage.find("more that one file"), std::string::npos);
}

TEST(CommandLine, exitStatusKeepsCodesUpTo255AndWrapsLarger)
{
    EXPECT_EQ(exitStatus(160), 160);
    EXPECT_EQ(exitStatus(1332), 52);
    EXPECT_EQ(exitStatus(1350), 70);
}

} // namespace
