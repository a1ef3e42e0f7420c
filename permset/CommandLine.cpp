#include "permset/CommandLine.h"

#include "permset/Messages.h"

#include <strings.h>

namespace permset {
namespace {

enum class Switch { None, Tree, Continue, Edit, EditX, Yes, Replace, Revoke, Deny, Grant };

struct SwitchWord
{
    const char *longForm;
    const char *shortForm;
    Switch which;
};

// clang-format off
const SwitchWord kSwitches[] = {
    {"Tree", "T", Switch::Tree},        {"Continue", "C", Switch::Continue},
    {"Edit", "E", Switch::Edit},        {"EditX", "X", Switch::EditX},
    {"Yes", "Y", Switch::Yes},          {"rePlace", "P", Switch::Replace},
    {"Revoke", "R", Switch::Revoke},    {"Deny", "D", Switch::Deny},
    {"Grant", "G", Switch::Grant},
};
// clang-format on

Switch switchOf(const char *arg)
{
    if (arg == nullptr || arg[0] != '/')
        return Switch::None;
    for (const SwitchWord &word : kSwitches) {
        if (strcasecmp(arg + 1, word.longForm) == 0 || strcasecmp(arg + 1, word.shortForm) == 0)
            return word.which;
    }
    return Switch::None;
}

int listOf(Switch s)
{
    switch (s) {
    case Switch::Replace: return LIST_REPLACE;
    case Switch::Revoke: return LIST_REVOKE;
    case Switch::Deny: return LIST_DENY;
    case Switch::Grant: return LIST_GRANT;
    default: return -1;
    }
}

unsigned listFlag(int list)
{
    static const unsigned flags[] = {OPT_REPLACE, OPT_REVOKE, OPT_DENY, OPT_GRANT};
    return flags[list];
}

} // namespace

bool isSwitch(const char *arg) { return switchOf(arg) != Switch::None; }

int GetCmdLineArgs(int argc, const char *const *argv, CmdLine &cmd)
{
    cmd = CmdLine{};
    if (argc < 2 || isSwitch(argv[1]))
        return ERR_BAD_ARGUMENTS;

    bool modeSwitchSeen = false;
    unsigned seenSwitches = 0;
    int openList = -1;
    bool openListEmpty = false;

    for (int i = 2; i < argc; ++i) {
        const Switch s = switchOf(argv[i]);
        if (s == Switch::None) {
            // A user of the open list; with no list open it stands nowhere.
            if (openList < 0)
                return ERR_BAD_ARGUMENTS;
            cmd.end[openList] = i + 1;
            openListEmpty = false;
            continue;
        }
        const unsigned bit = 1u << static_cast<unsigned>(s);
        if (seenSwitches & bit)
            return ERR_BAD_ARGUMENTS;
        seenSwitches |= bit;
        // A switch right behind a list switch leaves that list without users.
        if (openList >= 0 && openListEmpty)
            return ERR_BAD_ARGUMENTS;

        const int list = listOf(s);
        if (list >= 0) {
            cmd.flags |= listFlag(list);
            cmd.start[list] = i + 1;
            cmd.end[list] = i + 1;
            openList = list;
            openListEmpty = true;
            continue;
        }
        openList = -1;
        switch (s) {
        case Switch::Tree: cmd.flags |= OPT_TREE; break;
        case Switch::Continue: cmd.flags |= OPT_CONTINUE; break;
        case Switch::Yes: cmd.flags |= OPT_YES; break;
        case Switch::Edit:
        case Switch::EditX:
            if (modeSwitchSeen)
                return ERR_BAD_ARGUMENTS;
            modeSwitchSeen = true;
            cmd.mode = s == Switch::Edit ? MODE_EDIT : MODE_EDIT_OWN;
            break;
        default: break;
        }
    }
    if (openList >= 0 && openListEmpty)
        return ERR_BAD_ARGUMENTS;

    const unsigned anyList = OPT_REPLACE | OPT_REVOKE | OPT_DENY | OPT_GRANT;
    if ((cmd.flags & anyList) && !modeSwitchSeen)
        cmd.mode = MODE_REPLACE;
    return ERR_SUCCESS;
}

} // namespace permset
