#pragma once

#include <QString>

namespace platform::excel {

// The protection state of one worksheet as the package stores it. The password
// itself is never kept: only its standard 16-bit sheet-protection hash.
struct SheetProtection
{
    bool enabled = false;
    QString passwordHash; // four upper-case hex digits, empty when protected without a password
    // What stays protected besides the locked cells (the automation's defaults).
    bool drawingObjects = true;
    bool scenarios = true;
};

// The standard sheet-protection hash of a password as four upper-case hex digits
// ("test" → "CBEB"); the empty password gives the empty text. Each character counts
// as one byte: its low byte, or its high byte when the low byte is zero.
QString sheetProtectionHash(const QString &password);

} // namespace platform::excel
