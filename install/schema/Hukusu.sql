-- Products offered for multi-person designs, MDB/System/Hukusu.mdb. HosyoCode
-- names the product's multi-person workbook "複数人_<HosyoCode>.xls".

CREATE TABLE T_Hyoji (
    ShohinMeisho TEXT NOT NULL,
    HosyoCode TEXT NOT NULL,
    AG INTEGER NOT NULL DEFAULT 0,
    HyojiJyun INTEGER NOT NULL
);

