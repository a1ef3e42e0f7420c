#pragma once

#include <memory>
#include <string>
#include <vector>

namespace permset {

// One item of a walk: a file, folder, symbolic link or special file.
struct FileItem
{
    std::string path; // full path, as printed
    bool isFolder = false;
    bool isSymlink = false;
    // The item opened with O_PATH (never followed, never opened for reading);
    // owned by the enumerator and valid until the next call. -1 when the step
    // was a folder whose content could not be listed (result 5): `path` then
    // names that folder.
    int fd = -1;
};

// Turns the file argument (a name or a wildcard pattern in its last part) into
// the sequence of items it selects, optionally down the whole folder tree:
// first the matches in a folder, then the matches in each subfolder, each
// subfolder followed at once by its own subfolders. Names are taken in byte
// order; "." and ".." are never items; symbolic links are never entered.
class CFileEnumerate
{
public:
    explicit CFileEnumerate(bool tree);
    ~CFileEnumerate();
    CFileEnumerate(const CFileEnumerate &) = delete;
    CFileEnumerate &operator=(const CFileEnumerate &) = delete;

    // Starts the walk and hands out the first item. Returns 0 for an item,
    // 2 when nothing matches (without the tree flag), 18 when the whole tree
    // holds no match, 5 when the first folder cannot be searched, 123 for an
    // empty argument or a path of 260 characters or more, or another code.
    int Init(const char *argument, FileItem &item);
    // Hands out the next item: 0, 18 at the end, 5 once for a subfolder whose
    // content cannot be listed, 123 for a path that reaches 260 characters.
    int Next(FileItem &item);

    // Whether `name` matches the wildcard pattern `pattern` ("*" any run of
    // characters, "?" one character, "*.*" every name); case-sensitive.
    static bool matches(const std::string &pattern, const std::string &name);

private:
    struct Level;

    int emit(Level &level, const std::string &name, FileItem &item);
    int pushFolder(int parentFd, const std::string &name, const std::string &path, const std::string &pattern,
                   FileItem &item);
    int step(FileItem &item);
    void closeItem();

    bool m_tree;
    bool m_anyItem = false;
    int m_itemFd = -1;
    std::vector<std::unique_ptr<Level>> m_levels;
};

} // namespace permset
