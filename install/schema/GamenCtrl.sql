-- Screen-control database MDB/System/GamenCtrl.mdb. Conventions as in Rate.sql.
-- "Default" is a keyword of SQL: statements must quote it.

-- Preferred-risk classes: display name, code and the formal name the
-- illustrations print.
CREATE TABLE T_YURYOTAI (
    Yuryotai_Hyojimeisho TEXT NOT NULL,
    Yuryotai_Code TEXT NOT NULL,
    Yuryotai_Seishikimeisho TEXT
);

-- Commission rate tables offered by the commission estimate: Category '1' first
-- sector, '3' third sector; Ryohyo_Code the rate type of CMSTM0039 (the codes
-- "A" to "F" also fix how many years the commission total counts).
CREATE TABLE T_GAMEN_RYOHYO (
    Category TEXT NOT NULL,
    Ryohyo_Hyoji TEXT NOT NULL,
    Ryohyo_Code TEXT NOT NULL DEFAULT '',
    "Default" INTEGER NOT NULL DEFAULT 0,
    Hyojijyun INTEGER NOT NULL,
    AG INTEGER NOT NULL DEFAULT 0,
    CS INTEGER NOT NULL DEFAULT 0,
    LA INTEGER NOT NULL DEFAULT 0,
    CCI INTEGER NOT NULL DEFAULT 0
);

-- Payment coefficients of the commission estimate (Shikyujikeisu a money column).
CREATE TABLE T_GAMEN_SHIKYUJIKEISU (
    Shikyujikeisu INTEGER NOT NULL,
    "Default" INTEGER NOT NULL DEFAULT 0,
    Hyojijyun INTEGER NOT NULL,
    AG INTEGER NOT NULL DEFAULT 0,
    CS INTEGER NOT NULL DEFAULT 0,
    LA INTEGER NOT NULL DEFAULT 0,
    CCI INTEGER NOT NULL DEFAULT 0
);

