#include "platform/excel/WorkbookKeys.h"

#include "platform/excel/SheetProtection.h"
#include "platform/excel/crypto/CompoundFile.h"
#include "platform/excel/crypto/PasswordKeyEncryptor.h"

#include <thread>

namespace platform::excel {

void deriveWorkbookKeys(const QString &workbookPassword, const QString &sheetPassword, RoundsOn on)
{
    const auto sheetRounds = [sheetPassword] {
        try {
            prepareSheetPassword(sheetPassword);
        } catch (...) {
            // Met again, and reported, by the writer that protects a sheet.
        }
    };
    std::thread sheet;
    if (on == RoundsOn::TwoThreads)
        sheet = std::thread(sheetRounds);
    else
        sheetRounds();
    try {
        if (!workbookPassword.isEmpty())
            crypto::PasswordKeyEncryptor::forPassword(workbookPassword);
    } catch (...) {
        // Met again, and reported, by the save.
    }
    // The compound-file library every save with a password loads.
    crypto::CompoundFile::loadAhead();
    if (sheet.joinable())
        sheet.join();
}

} // namespace platform::excel
