#pragma once

#include <QString>

namespace platform::print {

enum class Orientation { Portrait = 1, Landscape = 2 };
enum class Duplex { Simplex = 1, LongEdge = 2, ShortEdge = 3 };

// The settings record of one printer: which printer, how many copies, collated
// or not, orientation and two-sided printing. It stands where the original
// exchanged a fixed-size device-mode block; the printer's name is kept whole
// (queue names longer than 31 characters are common and must not be cut).
struct PrinterSettings
{
    QString deviceName;
    int copies = 1;
    bool collate = false;
    Orientation orientation = Orientation::Portrait;
    // Printers without a two-sided unit report no duplex setting.
    bool hasDuplex = false;
    Duplex duplex = Duplex::Simplex;

    bool operator==(const PrinterSettings &) const = default;
};

} // namespace platform::print
