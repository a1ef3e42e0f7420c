#include "permset/Messages.h"

#include <cerrno>
#include <istream>
#include <map>

namespace permset {
namespace {

// The 39 lines of the usage text, exactly as users of the tool know them.
const char *const kUsage = "Displays or modifies access control lists (ACLs) of files\n"
                           "\n"
                           "PERMSET filename [/T] [/E|/X] [/C] [/G user:perm;spec] [/R user [...]]\n"
                           "               [/P user:perm;spec [...]] [/D user [...]] [/Y]\n"
                           "   filename           Displays ACLs.\n"
                           "   /T                 Changes ACLs of specified files in\n"
                           "                      the current directory and all subdirectories.\n"
                           "   /E                 Edit ACL instead of replacing it.\n"
                           "   /X                 Same as /E except it only affects the ACEs that the \n"
                           "                      specified users already own.\n"
                           "   /C                 Continue on access denied errors.\n"
                           "   /G user:perm;spec  Grant specified user access rights.\n"
                           "                      Perm can be: R  Read\n"
                           "                                   C  Change (write)\n"
                           "                                   F  Full control\n"
                           "                                   P  Change Permissions (Special access)\n"
                           "                                   O  Take Ownership (Special access)\n"
                           "                                   X  EXecute (Special access)\n"
                           "                                   E  REad (Special access)\n"
                           "                                   W  Write (Special access)\n"
                           "                                   D  Delete (Special access)\n"
                           "                      Spec can be the same as perm and will only be\n"
                           "                           applied to a directory. In this case, Perm\n"
                           "                           will be used for file inheritence in this\n"
                           "                           directory. If not omitted: Spec=Perm. Special values\n"
                           "                           for Spec only:\n"
                           "                                   T  Not Specified (for file inherit, \n"
                           "                                      only for dirs valid)\n"
                           "                                      At least one access right has to follow!\n"
                           "                                      Entries between ';' and T will be ignored!\n"
                           "   /R user            Revoke specified user's access rights.\n"
                           "   /P user:perm;spec  Replace specified user's access rights.\n"
                           "                      for access right specification see /G option\n"
                           "   /D user            Deny specified user access.\n"
                           "   /Y                 Replace user's rights without verify\n"
                           "\n"
                           "Wildcards can be used to specify more that one file in a command.\n"
                           "You can specify more than one user in a command.\n"
                           "You can combine access rights.\n";

// The program's own texts; none ends with a line end unless it says so.
const std::map<int, std::string> &programTexts()
{
    // clang-format off
    static const std::map<int, std::string> texts = {
        {MSG_USAGE, kUsage},
        {MSG_ACCESS_DENIED_SUFFIX, " ACCESS_DENIED"},
        {MSG_ARE_YOU_SURE, "Are you sure (Y/N)?"},
        {MSG_PROCESSED_DIR, "processed dir: "},
        {MSG_PROCESSED_FILE, "processed file: "},
        {MSG_USER_NAME_NOT_FOUND, "<User Name not found>"},
        {MSG_ACCOUNT_DOMAIN_NOT_FOUND, " <Account Domain not found>"},
        {MSG_OBJECT_INHERIT, "(OI)"},
        {MSG_CONTAINER_INHERIT, "(CI)"},
        {MSG_NO_PROPAGATE, "(NP)"},
        {MSG_INHERIT_ONLY, "(IO)"},
        {MSG_DENY, "(DENY)"},
        {MSG_SPECIAL_ACCESS, "(special access:)\n"},
        {MSG_RIGHTS_NONE, "N"},
        {MSG_RIGHTS_READ, "R"},
        {MSG_RIGHTS_CHANGE, "C"},
        {MSG_RIGHTS_FULL, "F"},
        {MSG_ANSWER_Y, "Y"},
        {MSG_ANSWER_YES, "YES"},
        {MSG_SHARING_VIOLATION, "sharing violation:"},
        {MSG_ACCESS_DENIED, "Access denied: "},
        {MSG_SYMLINK_SKIPPED, "symbolic link skipped: "},
        {MSG_SYMLINK_SUFFIX, " <symbolic link, not followed>"},
    };
    // clang-format on
    return texts;
}

// Texts of the result codes, as the tool has always printed them.
const std::map<int, std::string> &codeTexts()
{
    // clang-format off
    static const std::map<int, std::string> texts = {
        {ERR_SUCCESS, "The operation completed successfully."},
        {ERR_INVALID_FUNCTION, "Incorrect function."},
        {ERR_FILE_NOT_FOUND, "The system cannot find the file specified."},
        {ERR_PATH_NOT_FOUND, "The system cannot find the path specified."},
        {ERR_ACCESS_DENIED, "Access is denied."},
        {ERR_NOT_ENOUGH_MEMORY, "Not enough memory resources are available to process this command."},
        {ERR_INVALID_DATA, "The data is invalid."},
        {ERR_NO_MORE_FILES, "There are no more files."},
        {ERR_WRITE_PROTECT, "The media is write protected."},
        {ERR_INVALID_PARAMETER, "The parameter is incorrect."},
        {ERR_BUFFER_OVERFLOW, "The file name is too long."},
        {ERR_DISK_FULL, "There is not enough space on the disk."},
        {ERR_INVALID_NAME, "The filename, directory name, or volume label syntax is incorrect."},
        {ERR_BAD_ARGUMENTS, "One or more arguments are not correct."},
        {ERR_FILENAME_EXCED_RANGE, "The filename or extension is too long."},
        {ERR_IO_DEVICE, "The request could not be performed because of an I/O device error."},
        {ERR_NONE_MAPPED, "No mapping between account names and security IDs was done."},
        {ERR_NO_SECURITY_ON_OBJECT,
         "Unable to perform a security operation on an object that has no associated security."},
    };
    // clang-format on
    return texts;
}

int countWithoutLineEnds(const std::string &text)
{
    int n = 0;
    for (unsigned char c : text) {
        if (c != '\n' && (c & 0xC0) != 0x80)
            ++n;
    }
    return n;
}

} // namespace

std::string messageText(int id)
{
    if (auto it = programTexts().find(id); it != programTexts().end())
        return it->second;
    if (auto it = codeTexts().find(id); it != codeTexts().end())
        return it->second;
    return {};
}

int printmessage(std::ostream &out, int id)
{
    std::string text;
    if (auto it = programTexts().find(id); it != programTexts().end()) {
        text = it->second;
    } else if (auto code = codeTexts().find(id); code != codeTexts().end()) {
        // Result codes are whole sentences: each stands on its own line.
        text = code->second + "\n";
    } else {
        text = "Error " + std::to_string(id) + ".\n";
    }
    out << text;
    out.flush();
    return countWithoutLineEnds(text);
}

int printUsage(std::ostream &out, std::istream &in, bool pageOnTerminal)
{
    const std::string text = kUsage;
    if (!pageOnTerminal) {
        out << text;
        out.flush();
        return countWithoutLineEnds(text);
    }
    // A screenful first: 22 lines, then wait for the reader.
    std::size_t cut = 0;
    for (int lines = 0; lines < 22 && cut != std::string::npos; ++lines)
        cut = text.find('\n', cut) + 1;
    out << text.substr(0, cut) << "\nPress ENTER to continue...";
    out.flush();
    in.get();
    out << text.substr(cut);
    out.flush();
    return countWithoutLineEnds(text);
}

int errorFromErrno(int err)
{
    switch (err) {
    case 0: return ERR_SUCCESS;
    case ENOENT: return ERR_FILE_NOT_FOUND;
    case ENOTDIR: return ERR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM: return ERR_ACCESS_DENIED;
    case ENOMEM: return ERR_NOT_ENOUGH_MEMORY;
    case EROFS: return ERR_WRITE_PROTECT;
    case EINVAL: return ERR_INVALID_PARAMETER;
    case ENOSPC:
    case EDQUOT: return ERR_DISK_FULL;
    case ENAMETOOLONG: return ERR_FILENAME_EXCED_RANGE;
    case EIO: return ERR_IO_DEVICE;
#if EOPNOTSUPP != ENOTSUP
    case EOPNOTSUPP:
#endif
    case ENOTSUP: return ERR_NO_SECURITY_ON_OBJECT;
    default: return ERR_INVALID_FUNCTION;
    }
}

int exitStatus(int code) { return code % 256; }

int displayWidth(const std::string &text)
{
    int n = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80)
            ++n;
    }
    return n;
}

} // namespace permset
