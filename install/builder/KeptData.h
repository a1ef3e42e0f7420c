#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

// What a build over an existing installation (an update) keeps: what the user
// made. The saved designs and set plans, the agency list and the saved plans
// of the multi-person and investment-type workbooks are the databases of the
// categories below; the branch, operator and agency data and the settings
// are the INI files below. Everything else (System.mdb's path tables, the
// insurer's rates, masters and product lists, the work tables, the templates
// and workbooks) is this version's and replaced.
namespace install {

// "UserData", "InsurancePlan", "InsuranceSetPlan", "InsuranceMultiplePlan",
// "InsuranceULPlan": the T_SYSTEM categories whose databases are kept.
const QStringList &keptCategories();
bool isKeptCategory(const QString &category);

// "OTHER/LASTAGBR.ini", "OTHER/PlenoraSetupINIFile.ini": the files of the
// image (paths below the installation root) that are kept once they exist.
const QStringList &keptImageFiles();
bool isKeptImageFile(const QString &relativePath);

// Brings the tables of the kept database `kept` to those of `schema` (this
// version's tables, built from its schema file), in one transaction: a table
// or an index that the kept file lacks is created, a column it lacks is added
// (empty, or its default) to the kept rows. Tables and columns that only the
// kept file has stay. A change that would lose or invent the user's data is
// refused, naming `label` (the file), the table and the column: a column whose
// type, key or NOT NULL differs, a key or NOT NULL column without a default to
// add, a column only the kept file has that takes no empty value. Throws
// InstallError(Database); nothing of the kept file is changed then.
void migrateKeptDatabase(platform::db::Database &kept, platform::db::Database &schema, const QString &label);

} // namespace install
