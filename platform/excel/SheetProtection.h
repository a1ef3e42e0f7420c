#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace platform::excel {

// The protection state of one worksheet as the package stores it. The password itself
// is never kept: only the legacy 16-bit sheet-protection hash and the modern record.
struct SheetProtection
{
    bool enabled = false;
    QString passwordHash; // four upper-case hex digits, empty when protected without a password
    // What stays protected besides the locked cells (the automation's defaults).
    bool drawingObjects = true;
    bool scenarios = true;
    // The modern record of the password: a salted hash repeated spinCount times with
    // algorithmName ("SHA-512"), hash and salt in base 64. Kept as read, and written by
    // Protect beside the legacy hash so that current programs check the password too.
    QString algorithmName;
    QString hashValue;
    QString saltValue;
    quint32 spinCount = 0;
    // The other switches of the record as read (formatCells="0", selectLockedCells="1" …),
    // written back unchanged.
    QList<QPair<QString, QString>> options;

    // Sets the record for a password: the legacy hash and the modern SHA-512 record
    // (100 000 rounds, a random salt drawn once per password and process, so that a
    // writer protecting many sheets pays for the rounds once, or the record an
    // earlier run kept, WorkbookKeys.h). The empty password
    // clears both hashes.
    void setPassword(const QString &password);
    // True when password opens the protection: checked against the modern record when
    // there is one (an algorithm we do not know, or a spin count beyond 10 000 000,
    // refuses every password), otherwise against the legacy hash.
    bool accepts(const QString &password) const;
};

// Makes the modern record of the password now, so that the first setPassword
// with it finds the record ready (the 100 000 rounds are then off that
// caller's wait); a program calls it ahead, off its user-interface thread.
// While it runs, a setPassword with the same password waits for it. The empty
// password does nothing.
void prepareSheetPassword(const QString &password);

// The salt and hash of the modern record of a sheet password (SHA-512,
// sheetPasswordSpinCount rounds), as this process uses them for every sheet.
struct SheetPasswordRecord
{
    QByteArray salt; // 16 random bytes
    QByteArray hash; // 64 bytes
};
constexpr quint32 sheetPasswordSpinCount = 100000;

// The record of the password: made now (as prepareSheetPassword) unless this
// process has it already. The empty password gives an empty record.
SheetPasswordRecord sheetPasswordRecord(const QString &password);

// Takes `record` as the record of the password without its rounds (what an
// earlier run of this user made and kept), unless this process has made or is
// making one already. Returns whether it was taken.
bool adoptSheetPasswordRecord(const QString &password, const SheetPasswordRecord &record);

// How many records this process has made with their rounds (for tests and
// diagnostics).
int sheetPasswordDerivations();

// The standard sheet-protection hash of a password as four upper-case hex digits
// ("test" → "CBEB"); the empty password gives the empty text. Each character counts
// as one byte: its low byte, or its high byte when the low byte is zero.
QString sheetProtectionHash(const QString &password);

} // namespace platform::excel
