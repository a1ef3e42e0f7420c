#pragma once

#include <string>
#include <vector>

namespace permset {

// Permission bits of one entry.
enum AclPerm : unsigned { PERM_EXECUTE = 1, PERM_WRITE = 2, PERM_READ = 4, PERM_ALL = 7 };

// Kinds of entries, in the order in which a list keeps and shows them.
enum class AclTag { Owner, User, OwningGroup, Group, Mask, Other };

struct AclEntry
{
    AclTag tag;
    unsigned id; // uid or gid for User and Group entries, else 0
    unsigned perm;
};

// One POSIX access-control list (the access list or the default list of a
// folder), kept sorted by tag and id.
class AclList
{
public:
    const std::vector<AclEntry> &entries() const { return m_entries; }
    bool empty() const { return m_entries.empty(); }

    // The entry of `tag` and `id`, or nullptr.
    const AclEntry *find(AclTag tag, unsigned id = 0) const;
    // Sets the rights of the entry of `tag` and `id`, adding it where missing.
    void set(AclTag tag, unsigned id, unsigned perm);
    // Removes the entry of `tag` and `id`; true when there was one.
    bool remove(AclTag tag, unsigned id = 0);
    // True when the list holds a named user or named group entry.
    bool hasNamed() const;
    // Limits every group-class entry (named users, owning group, named groups)
    // to the mask, so that a later recalculation raises nobody's rights.
    void foldMask();
    // Sets the mask to the union of the group-class entries; a list without
    // named entries gets no mask.
    void recalcMask();

private:
    std::vector<AclEntry> m_entries;
};

// The lists of one file or folder.
struct FileAcl
{
    unsigned owner = 0; // uid of the item's owner
    unsigned group = 0; // gid of its owning group
    AclList access;
    bool hasDefault = false; // folders only
    AclList def;
};

// The path through which an item opened with O_PATH is read and written, so
// that the item itself is never opened and a symbolic link never followed.
std::string fdPath(int fd);

// Reads the access list (and for a folder the default list) of the item open
// as `fd`. Returns 0 or a result code.
int readFileAcl(int fd, bool folder, FileAcl &acl);

// Writes `acl` to the item open as `fd`; when the default list cannot be
// written the access list is put back to `old`. Returns 0 or a result code.
int writeFileAcl(int fd, bool folder, const FileAcl &old, const FileAcl &acl);

// Texts such as "r-x" for permission bits.
std::string permText(unsigned perm);

} // namespace permset
