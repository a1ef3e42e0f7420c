#pragma once

#include "install/builder/InstallationBuilder.h"

#include <QList>
#include <QString>

namespace install {

// One product line of a demo group design: the main contract or a rider, as
// the multi-person illustration workbook prices it for every insured.
struct GroupLine
{
    QString code;       // rate product code ("WU1", "HT3")
    QString name;       // product name
    QString kataCode;   // type code
    QString kata;       // type name, for a rider the hand-over's KATA
    QString hokenkikan; // insurance period as shown ("終身", "10年", "80歳")
    int hokenkikanYear; // 99 for whole life
    QString haraikikan; // payment period as shown
    int haraikikanYear; // 99 for whole life
    QString amount;     // sum insured as the hand-over writes it ("10,000", "1,000万")
    qint64 amountYen;   // the same in yen
    qint64 premiumYen;  // monthly premium of one insured
    // The type name of the work table when it differs from `kata`.
    QString workKata = QString();
};

struct GroupInsured
{
    QString name, kana, sex, birth; // sex "1"/"2", birth yyyymmdd
    int age;
    QString occupation, title, income;
};

// A group design of the demo installation: the rows of one tool id in the
// work tables (three insured, the third without a name, every line for each) and the hand-over that the
// multi-person workbook writes for it into APPMULTIPLE.ini.
struct GroupDesign
{
    QString kind;      // the kind code of "/kind"
    QString mktNo;     // the tool id, MKT3101 … MKT3107
    QString kindName;  // KINDNAME
    QString workbook;  // the multi-person workbook of EXCEL
    QString haraikomi; // HAIRAIHOU, one of the 16 labels
    QString contractor, contractorKana;
    QString nenkinbarai, zennoukaisu;
    QList<GroupLine> lines; // main contract first
    QList<GroupInsured> insured;
    // Riders that the work tables carry after `lines` for every insured but
    // the hand-over does not (its representative form has no row for them);
    // the batch applications print them.
    QList<GroupLine> workOnlyLines = {};
    // Nenkinbarai_YearCnt of every work-table line.
    int annuityYears = 0;

    qint64 totalPremiumYen() const;
};

// The seven demo group designs, one per kind: CS3, WU1, WT2, WS2, WV2, DI2, TF1.
const QList<GroupDesign> &groupDesigns();
// The design of a kind; throws InstallError for another code.
const GroupDesign &groupDesign(const QString &kind);

// The text of APPMULTIPLE.ini for `design` in the installation `folders`:
// [DAIHYOUMOUSIKOMI] with its 18 keys and [TO1] … with the riders. A
// `tcount` overrides the written TCOUNT (for files with a wrong count).
QString handOverText(const GroupDesign &design, const Folders &folders, const QString &changeFlag,
                     const QString &tcount = QString());

// Writes the group designs' rows into the work tables and the hand-over of
// the WU1 design (CHANGEFLAG "TRUE") into OTHER/APPMULTIPLE.ini, in CP932
// as the multi-person workbook writes it; an APPMULTIPLE.ini that the
// installation has already (the user's last hand-over) stays.
void writeGroupDesigns(InstallationWriter &writer);

// Registers writeGroupDesigns as the builder's data source "groupdesigns"
// (registerDemoData calls it: every demo installation carries them).
void registerGroupDesigns();

} // namespace install
