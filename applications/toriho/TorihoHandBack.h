#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace plenora {

class CLS_TORIHO;

// Where the handling-report screen hands its report back when it is left:
// the application form of the product display name that opened it. Each
// application form registers its own setToriho under its product names (the
// DI form under "生活障害保障型定期保険" …); names are compared exactly.
// Only the names of the products whose catalogue row has a handling report
// (twelve) can be registered; an unregistered or unknown name hands back nothing (the edits
// still reach the opener through the shared report, a reset does not).
//
//   TorihoHandBack::registerForm(u"生活障害保障型定期保険"_s,
//                                [](auto report) { frmMousikomi_DI::instance().setToriho(report); });
//   TorihoHandBack::handBack(productName, report);
//
// Main thread only.
namespace TorihoHandBack {

using Receiver = std::function<void(std::shared_ptr<CLS_TORIHO>)>;

// The product display names that have a handling report, in the order of
// the screen's table (the product catalogue's).
QStringList productNames();

// Registers the receiver of `name` (an empty function removes it). False,
// with nothing registered, for a name outside productNames().
bool registerForm(const QString &name, Receiver receiver);

// True when a receiver is registered under `name`.
bool isRegistered(const QString &name);

// Hands `report` to the receiver of `name`; false when there is none.
bool handBack(const QString &name, const std::shared_ptr<CLS_TORIHO> &report);

// Removes every receiver (for tests).
void reset();

} // namespace TorihoHandBack
} // namespace plenora
