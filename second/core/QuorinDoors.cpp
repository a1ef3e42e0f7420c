/*
 * Stores the two screen functions in one shared object that the static members set, read and
 * reset.
 */
#include "second/core/QuorinDoors.h"

namespace quorin {

namespace {
struct Doors
{
    QuorinDoors::PrintControl print;
    QuorinDoors::HandlingReport report;
};
Doors &doors()
{
    // Created at the first call, so registration does not depend on the initialisation order of
    // other globals.
    static Doors d;
    return d;
}
} // namespace

void QuorinDoors::registerPrintControl(PrintControl door) { doors().print = std::move(door); }
void QuorinDoors::registerHandlingReport(HandlingReport door) { doors().report = std::move(door); }
const QuorinDoors::PrintControl &QuorinDoors::printControl() { return doors().print; }
const QuorinDoors::HandlingReport &QuorinDoors::handlingReport() { return doors().report; }
void QuorinDoors::clear() { doors() = {}; }

} // namespace quorin
