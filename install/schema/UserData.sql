-- Agency list, MDB/System/UserData.mdb. ID runs from 0 to 999 (the menu shows it
-- with three digits); the agency registration workbook maintains the rows.

CREATE TABLE T_DairitenJyoho (
    ID INTEGER NOT NULL PRIMARY KEY CHECK (ID BETWEEN 0 AND 999),
    Dairitentoriatsukaisha TEXT,
    Dairitenmei TEXT,
    Dairitenjyusho TEXT,
    Dairitendenwabango TEXT
);

