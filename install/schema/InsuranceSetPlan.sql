-- Set plans 2 and 3 of the saved designs, MDB/System/InsuranceSetPlan.mdb, keyed
-- like InsurancePlan.mdb by the save name ID and the owner id UPDATEID.

CREATE TABLE T_HokenInfoSetPlanBase (
    ID TEXT NOT NULL,
    SETPLAN INTEGER NOT NULL,
    YURYOU TEXT,
    HARAIKOMIHOUHOU TEXT,
    BEFORECNT TEXT,
    SYOKAISUM TEXT,
    MAESUM TEXT,
    HOKENTOT TEXT,
    BUNYA TEXT,
    TOOLID TEXT,
    CREDITCARD INTEGER,
    CREATEID TEXT,
    CREATEDATE TEXT,
    UPDATEID TEXT NOT NULL,
    UPDATEDATE TEXT,
    PRIMARY KEY (ID, UPDATEID, SETPLAN)
);
-- The listing counts and adds the set plans of each design, from the index
-- alone (it holds their totals).
CREATE INDEX T_HokenInfoSetPlanBase_Listing ON T_HokenInfoSetPlanBase (UPDATEID, ID, SETPLAN, HOKENTOT);

CREATE TABLE T_HokenInfoSetPlanDetail (
    ID TEXT NOT NULL,
    IDXNO INTEGER NOT NULL,
    SETPLAN INTEGER NOT NULL,
    HOKENKIND TEXT,
    HOKENTYPE TEXT,
    HOKENTERM TEXT,
    HARAITERM TEXT,
    HOKENSUM TEXT,
    KINGAKU TEXT,
    CREATEID TEXT,
    CREATEDATE TEXT,
    UPDATEID TEXT NOT NULL,
    UPDATEDATE TEXT,
    PRIMARY KEY (ID, UPDATEID, SETPLAN, IDXNO)
);
