-- Product-list database MDB/System/Toshisei.mdb: investment-type products (product group 4).
-- Conventions as in Rate.sql.

-- Product list: ShutokuKubun '1' main product, '2' rider of the main product
-- ShuShohinCode; one Boolean per channel and per set plan (Set1 ... Set3).
-- PSKubun: how a design of the product is entered (1 by premium, 2 by sum
-- insured); NyukinTsuka: the currency premiums are paid in (1 yen).
CREATE TABLE T_Hyoji (
    ShohinMeisho TEXT NOT NULL,
    ShohinCode TEXT NOT NULL,
    ShutokuKubun TEXT NOT NULL,
    ShuShohinCode TEXT NOT NULL DEFAULT '',
    HyojiJyun INTEGER NOT NULL,
    AG INTEGER NOT NULL DEFAULT 0,
    CS INTEGER NOT NULL DEFAULT 0,
    LA INTEGER NOT NULL DEFAULT 0,
    CCI INTEGER NOT NULL DEFAULT 0,
    Set1 INTEGER NOT NULL DEFAULT 0,
    Set2 INTEGER NOT NULL DEFAULT 0,
    Set3 INTEGER NOT NULL DEFAULT 0,
    PSKubun INTEGER,
    NyukinTsuka INTEGER
);

