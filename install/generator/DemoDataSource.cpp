#include "install/generator/DemoDataSource.h"

#include "install/generator/DemoData.h"
#include "install/generator/DemoDesigns.h"
#include "install/generator/GroupDesigns.h"
#include "install/generator/UnitLinkedData.h"

#include <QSysInfo>

namespace install {

namespace {

void write(InstallationWriter &writer, const DatabaseRows &db)
{
    for (const TableRows &t : db.tables)
        writer.insert(TableData{db.category, db.productCode, t.table, t.columns, t.rows});
}

} // namespace

void writeDemoData(InstallationWriter &writer)
{
    const RateModel model;
    // One database at a time, so that the rows of all products are never held at once.
    for (const ProductSpec &p : demoProducts())
        write(writer, generateProductDatabase(p, model));
    for (const QString &category :
         {QStringLiteral("Kyotsu"), QStringLiteral("GamenCtrl"), QStringLiteral("Tansu1st"), QStringLiteral("Tansu3rd"),
          QStringLiteral("Hukusu"), QStringLiteral("UserData"), QStringLiteral("WorkTable")})
        write(writer, generateDemoDatabase(category, QString(), model));
    writeUnitLinkedData(writer);
    // Saved designs of the computer the installation is built on (its name is
    // the owner id the design storage lists by).
    const QString owner = QSysInfo::machineHostName();
    for (const QString &category : {QStringLiteral("InsurancePlan"), QStringLiteral("InsuranceSetPlan")})
        write(writer, savedDesignRows(category, owner));
}

DataSource demoDataSource() { return &writeDemoData; }

void registerDemoData()
{
    InstallationBuilder::registerDataSource(QStringLiteral("demo"), &writeDemoData);
    registerGroupDesigns();
}

} // namespace install
