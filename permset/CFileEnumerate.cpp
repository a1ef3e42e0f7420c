#include "permset/CFileEnumerate.h"

#include "permset/Messages.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace permset {
namespace {

// Paths are limited as the tool has always limited them.
constexpr int kMaxPath = 260;

// Returned by the helpers for an entry that vanished while the walk ran.
constexpr int kSkip = -1;

bool hasWildcard(const std::string &pattern) { return pattern.find_first_of("*?") != std::string::npos; }

// Length of the UTF-8 character that starts at `s[i]`.
std::size_t charLength(const std::string &s, std::size_t i)
{
    std::size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80)
        ++n;
    return n;
}

bool globMatch(const std::string &p, std::size_t pi, const std::string &n, std::size_t ni)
{
    while (pi < p.size()) {
        if (p[pi] == '*') {
            while (pi < p.size() && p[pi] == '*')
                ++pi;
            if (pi == p.size())
                return true;
            for (std::size_t k = ni; k <= n.size(); k += (k < n.size() ? charLength(n, k) : 1)) {
                if (globMatch(p, pi, n, k))
                    return true;
            }
            return false;
        }
        if (ni >= n.size())
            return false;
        if (p[pi] == '?') {
            pi += charLength(p, pi);
            ni += charLength(n, ni);
            continue;
        }
        if (p[pi] != n[ni])
            return false;
        ++pi;
        ++ni;
    }
    return ni == n.size();
}

// Makes an absolute path without "." and ".." parts, as a name typed by the
// user is meant: "a/../b" is "b" in the current folder.
int fullPathOf(const char *argument, std::string &full)
{
    std::string text = argument;
    if (text[0] != '/') {
        char cwd[PATH_MAX];
        if (!getcwd(cwd, sizeof cwd))
            return errorFromErrno(errno);
        text = std::string(cwd) + "/" + text;
    }
    std::vector<std::string> parts;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t slash = text.find('/', pos);
        if (slash == std::string::npos)
            slash = text.size();
        const std::string part = text.substr(pos, slash - pos);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        pos = slash + 1;
    }
    full.clear();
    for (const std::string &part : parts)
        full += "/" + part;
    if (full.empty())
        full = "/";
    return ERR_SUCCESS;
}

} // namespace

// One folder being searched: its matches first, then (with the tree flag) its
// subfolders, each walked by a level of its own pushed above this one.
struct CFileEnumerate::Level
{
    int dirFd = -1; // the folder, opened with O_PATH
    std::string path;
    std::string pattern;
    bool listed = false;
    struct Entry
    {
        std::string name;
        bool isFolder;
    };
    std::vector<Entry> entries;
    bool inSubfolders = false;
    bool literalTried = false;
    std::size_t matchPos = 0;
    std::size_t subPos = 0;
    bool found = false;
    std::string lastName;
    bool lastIsFolder = false;

    ~Level()
    {
        if (dirFd >= 0)
            close(dirFd);
    }

    std::string childPath(const std::string &name) const { return path == "/" ? "/" + name : path + "/" + name; }

    // Reads the folder's names, sorted so that every run lists them alike.
    int list()
    {
        listed = true;
        const int fd = openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return errorFromErrno(errno);
        DIR *dir = fdopendir(fd);
        if (!dir) {
            const int err = errno;
            close(fd);
            return errorFromErrno(err);
        }
        while (const dirent *d = readdir(dir)) {
            const std::string name = d->d_name;
            if (name == "." || name == "..")
                continue;
            bool isFolder = d->d_type == DT_DIR;
            if (d->d_type == DT_UNKNOWN) {
                struct stat st;
                isFolder = fstatat(dirFd, d->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
            }
            entries.push_back({name, isFolder});
        }
        closedir(dir);
        std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.name < b.name; });
        return ERR_SUCCESS;
    }
};

CFileEnumerate::CFileEnumerate(bool tree)
    : m_tree(tree)
{
}

CFileEnumerate::~CFileEnumerate() { closeItem(); }

void CFileEnumerate::closeItem()
{
    if (m_itemFd >= 0)
        close(m_itemFd);
    m_itemFd = -1;
}

bool CFileEnumerate::matches(const std::string &pattern, const std::string &name)
{
    if (name == "." || name == "..")
        return false;
    if (pattern == "*.*")
        return true;
    return globMatch(pattern, 0, name, 0);
}

int CFileEnumerate::Init(const char *argument, FileItem &item)
{
    closeItem();
    m_levels.clear();
    m_anyItem = false;
    item = FileItem{};
    if (!argument || !*argument || std::strlen(argument) >= kMaxPath)
        return ERR_INVALID_NAME;
    std::string full;
    if (int rc = fullPathOf(argument, full))
        return rc;
    if (displayWidth(full) >= kMaxPath)
        return ERR_INVALID_NAME;

    if (full == "/") {
        // The root folder is one item of its own; the tree below it follows.
        const int fd = open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return errorFromErrno(errno);
        m_itemFd = fd;
        item.path = "/";
        item.isFolder = true;
        item.fd = fd;
        m_anyItem = true;
        if (m_tree) {
            auto level = std::make_unique<Level>();
            level->dirFd = open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (level->dirFd < 0)
                return errorFromErrno(errno);
            level->path = "/";
            level->pattern = "*.*";
            m_levels.push_back(std::move(level));
        }
        return ERR_SUCCESS;
    }

    const std::size_t slash = full.rfind('/');
    auto level = std::make_unique<Level>();
    level->path = slash == 0 ? "/" : full.substr(0, slash);
    level->pattern = full.substr(slash + 1);
    level->dirFd = open(level->path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (level->dirFd < 0)
        return errorFromErrno(errno);
    m_levels.push_back(std::move(level));

    const int rc = step(item);
    if (rc == ERR_NO_MORE_FILES && !m_anyItem)
        return m_tree ? ERR_NO_MORE_FILES : ERR_FILE_NOT_FOUND;
    return rc;
}

int CFileEnumerate::Next(FileItem &item)
{
    closeItem();
    item = FileItem{};
    return step(item);
}

int CFileEnumerate::emit(Level &level, const std::string &name, FileItem &item)
{
    const std::string path = level.childPath(name);
    if (displayWidth(path) >= kMaxPath)
        return ERR_INVALID_NAME;
    const int fd = openat(level.dirFd, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return kSkip;
        const int rc = errorFromErrno(errno);
        item.path = path;
        return rc;
    }
    struct stat st;
    if (fstat(fd, &st) != 0) {
        const int rc = errorFromErrno(errno);
        close(fd);
        return rc;
    }
    level.found = true;
    level.lastName = name;
    level.lastIsFolder = S_ISDIR(st.st_mode);
    m_itemFd = fd;
    m_anyItem = true;
    item.path = path;
    item.isFolder = S_ISDIR(st.st_mode);
    item.isSymlink = S_ISLNK(st.st_mode);
    item.fd = fd;
    return ERR_SUCCESS;
}

int CFileEnumerate::pushFolder(int parentFd, const std::string &name, const std::string &path,
                               const std::string &pattern, FileItem &item)
{
    if (displayWidth(path) + 1 + displayWidth(pattern) >= kMaxPath)
        return ERR_INVALID_NAME;
    const int fd = openat(parentFd, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // Gone, or replaced by something that is no folder: nothing to walk.
        if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP)
            return kSkip;
        const int rc = errorFromErrno(errno);
        item.path = path;
        return rc;
    }
    auto level = std::make_unique<Level>();
    level->dirFd = fd;
    level->path = path;
    level->pattern = pattern;
    m_levels.push_back(std::move(level));
    return ERR_SUCCESS;
}

int CFileEnumerate::step(FileItem &item)
{
    while (!m_levels.empty()) {
        Level &level = *m_levels.back();
        if (!level.inSubfolders) {
            if (!hasWildcard(level.pattern)) {
                // A plain name is looked up directly: the folder need not be
                // readable, only searchable.
                if (!level.literalTried) {
                    level.literalTried = true;
                    struct stat st;
                    if (fstatat(level.dirFd, level.pattern.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
                        const int rc = emit(level, level.pattern, item);
                        if (rc != kSkip)
                            return rc;
                    } else if (errno != ENOENT) {
                        const int rc = errorFromErrno(errno);
                        item.path = level.path;
                        m_levels.pop_back();
                        return rc;
                    }
                }
            } else {
                if (!level.listed) {
                    if (int rc = level.list()) {
                        item.path = level.path;
                        m_levels.pop_back();
                        return rc;
                    }
                }
                bool emitted = false;
                while (level.matchPos < level.entries.size()) {
                    const Level::Entry &entry = level.entries[level.matchPos++];
                    if (!matches(level.pattern, entry.name))
                        continue;
                    const int rc = emit(level, entry.name, item);
                    if (rc == kSkip)
                        continue;
                    emitted = true;
                    if (rc != ERR_SUCCESS)
                        return rc;
                    break;
                }
                if (emitted)
                    return ERR_SUCCESS;
            }
            if (!m_tree) {
                m_levels.pop_back();
                continue;
            }
            // The argument named one folder: its whole content follows.
            if (level.found && level.lastIsFolder && level.lastName == level.pattern) {
                std::unique_ptr<Level> named = std::move(m_levels.back());
                m_levels.pop_back();
                const int rc =
                    pushFolder(named->dirFd, named->lastName, named->childPath(named->lastName), "*.*", item);
                if (rc != ERR_SUCCESS && rc != kSkip)
                    return rc;
                continue;
            }
            level.inSubfolders = true;
        }

        if (!level.listed) {
            if (int rc = level.list()) {
                item.path = level.path;
                m_levels.pop_back();
                return rc;
            }
        }
        bool pushed = false;
        while (level.subPos < level.entries.size()) {
            const Level::Entry &entry = level.entries[level.subPos++];
            if (!entry.isFolder)
                continue;
            const int rc = pushFolder(level.dirFd, entry.name, level.childPath(entry.name), level.pattern, item);
            if (rc == kSkip)
                continue;
            if (rc != ERR_SUCCESS)
                return rc;
            pushed = true;
            break;
        }
        if (!pushed)
            m_levels.pop_back();
    }
    return ERR_NO_MORE_FILES;
}

} // namespace permset
