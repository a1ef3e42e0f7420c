#pragma once

#include <ostream>
#include <string>

namespace permset {

// Identifiers of the program's own texts. The change and display modes print
// them by number so that every visible text lives in one table.
enum MessageId : int {
    MSG_USAGE = 8001,
    MSG_ACCESS_DENIED_SUFFIX = 8004,
    MSG_ARE_YOU_SURE = 8005,
    MSG_PROCESSED_DIR = 8006,
    MSG_PROCESSED_FILE = 8007,
    MSG_USER_NAME_NOT_FOUND = 8008,
    MSG_ACCOUNT_DOMAIN_NOT_FOUND = 8009,
    MSG_OBJECT_INHERIT = 8010,
    MSG_CONTAINER_INHERIT = 8011,
    MSG_NO_PROPAGATE = 8012,
    MSG_INHERIT_ONLY = 8013,
    MSG_DENY = 8014,
    MSG_SPECIAL_ACCESS = 8015,
    MSG_RIGHTS_NONE = 8016,
    MSG_RIGHTS_READ = 8017,
    MSG_RIGHTS_CHANGE = 8018,
    MSG_RIGHTS_FULL = 8019,
    MSG_ANSWER_Y = 8020,
    MSG_ANSWER_YES = 8021,
    MSG_SHARING_VIOLATION = 8022,
    MSG_ACCESS_DENIED = 8025,
    MSG_SYMLINK_SKIPPED = 8026,
    MSG_SYMLINK_SUFFIX = 8027,
};

// Result codes of the tool: the error numbers of the platform the tool was
// first written for, kept so that scripts written against it still work.
enum ErrorCode : int {
    ERR_SUCCESS = 0,
    ERR_INVALID_FUNCTION = 1,
    ERR_FILE_NOT_FOUND = 2,
    ERR_PATH_NOT_FOUND = 3,
    ERR_ACCESS_DENIED = 5,
    ERR_NOT_ENOUGH_MEMORY = 8,
    ERR_INVALID_DATA = 13,
    ERR_NO_MORE_FILES = 18,
    ERR_WRITE_PROTECT = 19,
    ERR_INVALID_PARAMETER = 87,
    ERR_BUFFER_OVERFLOW = 111,
    ERR_DISK_FULL = 112,
    ERR_INVALID_NAME = 123,
    ERR_BAD_ARGUMENTS = 160,
    ERR_FILENAME_EXCED_RANGE = 206,
    ERR_IO_DEVICE = 1117,
    ERR_NONE_MAPPED = 1332,
    ERR_NO_SECURITY_ON_OBJECT = 1350,
};

// The text of a program message or of a result code, without a line end; an
// empty text when the number is neither.
std::string messageText(int id);

// Writes the text of `id` to `out` (a program message as it stands, a result
// code's text followed by a line end) and returns the number of characters
// written, line ends excluded. The usage text is paged when `pageOnTerminal`
// is set: 22 lines, "Press ENTER to continue...", one character read from
// `in`, then the rest.
int printmessage(std::ostream &out, int id);
int printUsage(std::ostream &out, std::istream &in, bool pageOnTerminal);

// Maps an errno value of a failed system call onto the tool's result codes.
int errorFromErrno(int err);

// The exit status for a result code: codes above 255 are taken modulo 256.
int exitStatus(int code);

// Number of characters of a UTF-8 text (continuation bytes not counted).
int displayWidth(const std::string &text);

} // namespace permset
