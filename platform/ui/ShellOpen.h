#pragma once

#include <QString>

namespace platform::ui {

// Opens a document with the program the desktop associates with it. The
// result follows the original shell call: above 32 is success, anything from
// 0 to 32 an error the callers turn into a message.
class ShellOpen
{
public:
    // Result codes of the original shell call.
    static constexpr int OutOfResources = 0;
    static constexpr int FileNotFound = 2;
    static constexpr int PathNotFound = 3;
    static constexpr int AccessDenied = 5;
    static constexpr int OutOfMemory = 8;
    static constexpr int BadFormat = 11;
    static constexpr int SharingViolation = 26;
    static constexpr int AssociationIncomplete = 27;
    static constexpr int DdeTimeout = 28;
    static constexpr int DdeFailed = 29;
    static constexpr int DdeBusy = 30;
    static constexpr int NoAssociation = 31;
    static constexpr int DllNotFound = 32;
    // A success value (any value above 32 means success).
    static constexpr int Success = 42;

    static constexpr bool succeeded(int result) { return result > 32; }

    virtual ~ShellOpen() = default;
    // Opens `document` ("Open" verb, shown normally); does not wait.
    virtual int open(const QString &document) = 0;
};

// Opens through the desktop's opener (xdg-open). A missing document answers
// FileNotFound, a missing folder PathNotFound, an unreadable one
// AccessDenied, no opener NoAssociation.
class DesktopShellOpen final : public ShellOpen
{
public:
    int open(const QString &document) override;
};

} // namespace platform::ui
