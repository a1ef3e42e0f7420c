#pragma once

#include <string>
#include <vector>

namespace permset::testing {

struct ProcessResult
{
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs `argv` (searched on PATH) in `cwd`, feeding `input` to its standard
// input, and collects both output streams.
ProcessResult runProcess(const std::vector<std::string> &argv, const std::string &input = "",
                         const std::string &cwd = "");

// A temporary folder (mode 0755) on a file system that keeps POSIX access
// lists, removed with everything in it at the end. The tool is copied into
// it (mode 0755) so that an unprivileged account can run it even where the
// build folder is closed to that account.
class AclTempDir
{
public:
    AclTempDir();
    ~AclTempDir();

    // Empty when no candidate file system keeps access lists; else the path.
    const std::string &path() const { return m_path; }
    const std::string &failure() const { return m_failure; }
    std::string operator/(const std::string &name) const { return m_path + "/" + name; }

    // The copy of the tool.
    std::string tool() const { return m_path + "/.bin/permset"; }

    // Runs the tool as root, or as nobody:nogroup.
    ProcessResult run(const std::vector<std::string> &args, const std::string &input = "") const;
    ProcessResult runAsNobody(const std::vector<std::string> &args) const;

    // Helpers for fixtures; each fails the test when its command fails.
    void mkdir(const std::string &name) const;
    void file(const std::string &name) const;
    void sh(const std::string &command) const;

    // The entries getfacl prints for `name`, joined by ",".
    std::string acl(const std::string &name) const;

private:
    std::string m_path;
    std::string m_failure;
};

// The lines that "(special access:)" lists for a POSIX permission set ("r--",
// "rw-", ...), each indented by `column` blanks: the named rights whose bits
// the permissions hold, in the order of the tool's table.
std::string specialRows(const std::string &perm, std::size_t column);

} // namespace permset::testing
