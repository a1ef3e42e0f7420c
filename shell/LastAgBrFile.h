#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace plenora {

// The values the main menu keeps between runs in LASTAGBR.ini, as read back.
// A key without a line stays empty.
struct LastAgBrValues
{
    QString BRNAME;
    QString BRADDRESS;
    QString BRTEL;
    QString AGENTNO;
    QString SOSASHA;
    QString CHANEL;
};

// What a writer hands over: the texts of the menu's boxes as they stand. The
// writer derives the agency number, the handling agent and the COM flag.
struct LastAgBrInput
{
    QString brName;
    QString brAddress;
    QString brTel;
    QString agNameEntry; // text of the agency list (" 012_…"), empty when none
    QString sosashaId;
    QString agToriatsukaisha; // handling agent box
    bool comMode = false;
    QString chanel;
};

// Branch, operator and agency data in LASTAGBR.ini: one "KEY      :value" line
// each (key padded to nine characters, colon in the tenth), read by the main
// menu, the coverage screen, the writers, the report selection and Quorin.
namespace LastAgBr {

// The lines of the file at `path` as every reader of it takes them, without
// their ends (CR LF, LF or CR): read as UTF-8, or as CP932 when its bytes are
// not UTF-8, a leading byte-order mark dropped. No value for a missing or
// unreadable file or anything but a regular file in its place (a FIFO is never
// waited on); the user is told nothing.
std::optional<QStringList> readLines(const QString &path);

// Reads the six keys the programs use from the file at `path`. Keys compare
// exactly (a lower-case key is another key); a later line wins; a line of one
// of the six keys with fewer than 10 characters ends the reading. A missing
// or unreadable file, or anything but a regular file in its place (a FIFO is
// never waited on), gives empty values; the user is told nothing. The file is
// read as UTF-8, or as CP932 when its bytes are not UTF-8.
LastAgBrValues read(const QString &path);

// The handling agent (TREATMENT) and the COM mode (COMMODE), which the menu
// writes for the report selection, the writers and the second program. Read
// by the same rules as read(), for that one key: a later line wins, and a line
// of that key cut before its value ends the reading. An empty text or False
// when the file or the line is missing. COM mode is on only for the value
// "TRUE", spelled so.
QString readTreatment(const QString &path);
bool readComMode(const QString &path);

// The eight lines in their written order, without line ends.
QStringList lines(const LastAgBrInput &input);

// Rewrites the file at `path` with lines(input), CR LF ended, in the system
// code page (CP932) that the workbooks read it in. Only an existing file is
// rewritten: false, and nothing created, when it is missing; false, the old
// file kept, when a value holds a character CP932 cannot carry. The new content replaces the old one whole or not at
// all (false on any failure, old file kept), and the file keeps its owner, group and mode (platform::fs::replaceFile).
// Silent to the user.
bool write(const QString &path, const LastAgBrInput &input);

// The agency list entry of an agency: " " + ID as three digits + "_" +
// trimmed handling agent + "_" + agency name as stored.
QString agencyEntry(int id, const QString &toriatsukaisha, const QString &dairitenmei);

// The agency number of an entry: the three characters from the second, a
// blank or empty text 0; no value when they are no number.
std::optional<int> agencyIdOfEntry(const QString &entry);

} // namespace LastAgBr
} // namespace plenora
