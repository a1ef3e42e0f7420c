#pragma once

#include "install/builder/InstallationBuilder.h"

#include <QDate>
#include <QString>

namespace plenora {

// The demo folder of the upsell list tool, OTHER/Upsell of a demo
// installation:
//   System.mdb                the upsell database (keyed with the upsell
//                             database password of the settings) with one
//                             data set, the start password and its links
//   Data/<scrambled>.mdb      the data set "DEMO2012" of 60 customers, and its
//                             name file (the scrambled reversed name)
//   Plan/Dummy.mdb            the empty plan the plan links point at first
//   Plan/定期から終身プラン.mdb one plan: its default filter and three rows
//   OUTPUT/                   where the illustration runs write
//
// The start password of the demo is DemoStartPassword (docs/upsell.md); it was
// set on `today`. The data set's password is drawn at random and dated 61 days
// before `today`, so the first login renews it; its ages and periods are those
// of two months before `today`, so the tool asks for a recalculation.
inline const QString DemoStartPassword = QStringLiteral("Upsell-Demo1");
inline const QString DemoDataSetName = QStringLiteral("DEMO2012");
inline const QString DemoPlanName = QStringLiteral("定期から終身プラン");
inline constexpr int DemoCustomerCount = 60;

// Writes the folder at `upsellFolder` (which must not exist yet) with the
// files keyed by `upsellPassword`. Throws DbError, UpsellError.
void writeUpsellDemo(const QString &upsellFolder, const QString &upsellPassword, const QDate &today);

// The data source of the installation builder that writes the folder into
// OTHER/Upsell: an existing folder is kept as it is, and while the upsell
// database password is not set the folder is left out; the builder says
// either on its error output.
install::DataSource upsellDemoDataSource();

// Registers upsellDemoDataSource() as the builder's source "upsell".
void registerUpsellDemoData();

} // namespace plenora
