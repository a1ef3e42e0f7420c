#pragma once

#include <ostream>
#include <string>

namespace permset {

struct AclEntry;

// Lists the entries of every item the file argument selects on `out`: the
// path, then one entry per line, all starting in the column behind the path,
// and an empty line. Returns 0 or the code that ended the listing (18 when a
// tree walk matched nothing).
int DisplayAces(const char *argument, unsigned flags, std::ostream &out);

// Writes one entry starting in column `column` (the default entries of a
// folder carry "(OI)(CI)(IO)"); `owner` and `group` are the item's owner and
// owning group. Returns the column behind what was written.
int printface(std::ostream &out, const AclEntry &entry, bool isDefault, unsigned owner, unsigned group, int column);

} // namespace permset
