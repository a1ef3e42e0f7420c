#include "AclFixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace permset::testing {
namespace {

// Tries to make a temporary folder with access-list support below `base`.
std::string makeAclDir(const std::string &base, std::string &why)
{
    std::string templ = base + "/permset-test-XXXXXX";
    if (!mkdtemp(templ.data())) {
        why += base + ": cannot create a folder; ";
        return {};
    }
    chmod(templ.c_str(), 0755);
    const std::string probe = templ + "/probe";
    const ProcessResult r = runProcess({"sh", "-c", "touch '" + probe + "' && setfacl -m u:daemon:r '" + probe + "'"});
    std::filesystem::remove(probe);
    if (r.exitCode != 0) {
        why += base + ": no POSIX access lists (" + r.err + "); ";
        std::filesystem::remove_all(templ);
        return {};
    }
    return templ;
}

} // namespace

ProcessResult runProcess(const std::vector<std::string> &argv, const std::string &input, const std::string &cwd)
{
    ProcessResult result;
    int inPipe[2], outPipe[2], errPipe[2];
    if (pipe(inPipe) || pipe(outPipe) || pipe(errPipe))
        return result;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(inPipe[0], 0);
        dup2(outPipe[1], 1);
        dup2(errPipe[1], 2);
        for (int fd : {inPipe[0], inPipe[1], outPipe[0], outPipe[1], errPipe[0], errPipe[1]})
            close(fd);
        if (!cwd.empty() && chdir(cwd.c_str()) != 0)
            _exit(126);
        std::vector<char *> args;
        for (const std::string &a : argv)
            args.push_back(const_cast<char *>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    close(inPipe[0]);
    close(outPipe[1]);
    close(errPipe[1]);
    if (!input.empty())
        (void)!write(inPipe[1], input.data(), input.size());
    close(inPipe[1]);
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string *sinks[2] = {&result.out, &result.err};
    int open = 2;
    while (open > 0) {
        if (poll(fds, 2, -1) < 0 && errno != EINTR)
            break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP)))
                continue;
            char buf[4096];
            const ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                sinks[i]->append(buf, static_cast<std::size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

AclTempDir::AclTempDir()
{
    const char *tmp = std::getenv("TMPDIR");
    // /tmp first: every account may pass through it, which the runs as
    // nobody need; then the build folder.
    std::vector<std::string> bases = {"/tmp", tmp && *tmp ? tmp : "/tmp", std::string(PLENORA_BIN_DIR) + "/.."};
    for (const std::string &base : bases) {
        m_path = makeAclDir(base, m_failure);
        if (!m_path.empty())
            break;
    }
    if (m_path.empty())
        return;
    std::filesystem::create_directory(m_path + "/.bin");
    chmod((m_path + "/.bin").c_str(), 0755);
    std::filesystem::copy_file(std::string(PLENORA_BIN_DIR) + "/permset", tool());
    chmod(tool().c_str(), 0755);
}

AclTempDir::~AclTempDir()
{
    if (!m_path.empty())
        std::filesystem::remove_all(m_path);
}

ProcessResult AclTempDir::run(const std::vector<std::string> &args, const std::string &input) const
{
    std::vector<std::string> argv = {tool()};
    argv.insert(argv.end(), args.begin(), args.end());
    return runProcess(argv, input, m_path);
}

ProcessResult AclTempDir::runAsNobody(const std::vector<std::string> &args) const
{
    std::vector<std::string> argv = {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", tool()};
    argv.insert(argv.end(), args.begin(), args.end());
    return runProcess(argv, "", m_path);
}

void AclTempDir::mkdir(const std::string &name) const
{
    const std::string p = *this / name;
    ASSERT_EQ(::mkdir(p.c_str(), 0755), 0) << p;
    ASSERT_EQ(chmod(p.c_str(), 0755), 0);
}

void AclTempDir::file(const std::string &name) const
{
    const std::string p = *this / name;
    FILE *f = std::fopen(p.c_str(), "w");
    ASSERT_NE(f, nullptr) << p;
    std::fclose(f);
    ASSERT_EQ(chmod(p.c_str(), 0644), 0);
}

void AclTempDir::sh(const std::string &command) const
{
    const ProcessResult r = runProcess({"sh", "-c", command}, "", m_path);
    ASSERT_EQ(r.exitCode, 0) << command << ": " << r.err;
}

std::string AclTempDir::acl(const std::string &name) const
{
    const ProcessResult r = runProcess({"getfacl", "--omit-header", "--no-effective", "-p", *this / name});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::string joined;
    std::size_t pos = 0;
    while (pos < r.out.size()) {
        std::size_t end = r.out.find('\n', pos);
        if (end == std::string::npos)
            end = r.out.size();
        const std::string line = r.out.substr(pos, end - pos);
        if (!line.empty())
            joined += (joined.empty() ? "" : ",") + line;
        pos = end + 1;
    }
    return joined;
}

std::string specialRows(const std::string &perm, std::size_t column)
{
    const bool r = perm.find('r') != std::string::npos;
    const bool w = perm.find('w') != std::string::npos;
    const bool x = perm.find('x') != std::string::npos;
    // Which of read, write and execute hold each right.
    struct Row
    {
        const char *name;
        bool listed;
    };
    const Row rows[] = {
        {"READ_CONTROL", r || w || x}, {"SYNCHRONIZE", r || w || x}, {"FILE_GENERIC_READ", r},
        {"FILE_GENERIC_WRITE", w},     {"FILE_GENERIC_EXECUTE", x},  {"FILE_READ_DATA", r},
        {"FILE_WRITE_DATA", w},        {"FILE_APPEND_DATA", w},      {"FILE_READ_EA", r},
        {"FILE_WRITE_EA", w},          {"FILE_EXECUTE", x},          {"FILE_READ_ATTRIBUTES", r || x},
        {"FILE_WRITE_ATTRIBUTES", w},
    };
    std::string lines;
    for (const Row &row : rows)
        if (row.listed)
            lines += std::string(column, ' ') + row.name + "\n";
    return lines;
}

} // namespace permset::testing
