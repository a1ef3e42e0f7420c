#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

namespace quorin {

struct CLS_TORIHO;

// The two screens that every representative-application screen opens: the
// print control and the handling report. Their libraries register them (the
// program's main and tests call the register functions); a screen whose door
// is not registered says that the screen is not available yet.
class QuorinDoors
{
public:
    // Shows the print control modally for the contractor's relationship code
    // `zokugara` (cMkh().keiyakusyakankei of the program-wide bag, which the
    // screen has saved into session().g_Bag before).
    using PrintControl = std::function<void(qint16 zokugara)>;
    // Shows the handling report modally on `report` and answers the report it
    // hands back (setToriho).
    using HandlingReport = std::function<std::shared_ptr<CLS_TORIHO>(std::shared_ptr<CLS_TORIHO> report)>;

    // Registers (or, with an empty function, forgets) a door.
    static void registerPrintControl(PrintControl door);
    static void registerHandlingReport(HandlingReport door);

    // The registered door; an empty function when none is.
    static const PrintControl &printControl();
    static const HandlingReport &handlingReport();

    // Forgets both doors (for tests).
    static void clear();
};

} // namespace quorin
