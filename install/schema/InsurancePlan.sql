-- Saved designs of the coverage screen, MDB/System/InsurancePlan.mdb. Every row
-- is keyed by the save name ID and the owner id UPDATEID (the computer name):
-- a computer sees only its own designs. Names and kana are stored masked.
-- The totals are the texts the screen showed ("#,##0").

CREATE TABLE T_HokenInfoBase (
    ID TEXT NOT NULL,
    ZOKUGARA TEXT,
    KEIYAKUSHANAME TEXT,
    KEIYAKUSHANAMEKANA TEXT,
    HIHOKENSHANAME TEXT,
    HIHOKENSHANAMEKANA TEXT,
    SEX INTEGER,
    BIRTHDAY TEXT,
    YEARSOLD INTEGER,
    CALDATE TEXT,
    ZEIRITU TEXT,
    YURYOU TEXT,
    TEMP1 INTEGER,
    TEMP2 TEXT,
    HARAIKOMIHOUHOU TEXT,
    BEFORECNT TEXT,
    SYOKAISUM TEXT,
    MAESUM TEXT,
    HOKENTOT TEXT,
    BUNYA TEXT,
    TOOLID TEXT,
    CREATEID TEXT,
    CREATEDATE TEXT,
    UPDATEID TEXT NOT NULL,
    UPDATEDATE TEXT,
    PRIMARY KEY (ID, UPDATEID)
);
-- The listing: the designs of one owner, the last saved first.
CREATE INDEX T_HokenInfoBase_Listing ON T_HokenInfoBase (UPDATEID, UPDATEDATE);
-- The columns a dated design's listing line shows, so that the listing reads
-- this index alone and none of the designs' rows. Among designs of one date it
-- holds them by save name, not in the order they were stored; the listing puts
-- them back in that order. Undated designs are listed through the index above.
CREATE INDEX T_HokenInfoBase_ListingLines ON T_HokenInfoBase (UPDATEID, UPDATEDATE, ID, HIHOKENSHANAME, SEX, BIRTHDAY,
    YEARSOLD, CALDATE, HARAIKOMIHOUHOU, HOKENTOT) WHERE UPDATEDATE IS NOT NULL;

-- The product rows of set plan 1 (row 0 the main contract).
CREATE TABLE T_HokenInfoDetail (
    ID TEXT NOT NULL,
    IDXNO INTEGER NOT NULL,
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
    PRIMARY KEY (ID, UPDATEID, IDXNO)
);
-- The main product of each design (row 0), for the listing: the small index
-- it reads in place of every design's key and row.
CREATE INDEX T_HokenInfoDetail_MainProduct ON T_HokenInfoDetail (ID, UPDATEID, IDXNO, HOKENKIND) WHERE IDXNO = 0;
