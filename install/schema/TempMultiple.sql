-- Temporary tables of the multi-person workbooks, MDB/System/TempMultiple.mdb.
-- The workbooks outside the system fill them; the system only empties them.

CREATE TABLE T_MultipleTempBase (
    Id_Tool TEXT,
    Id_Hihokensha INTEGER,
    Naiyo TEXT
);

CREATE TABLE T_MultipleTempDetail (
    Id_Tool TEXT,
    Id_Hihokensha INTEGER,
    Id_Shohin INTEGER,
    Naiyo TEXT
);

