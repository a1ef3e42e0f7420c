-- Work tables of the current design, MDB/System/WorkTable.mdb. The tables hold
-- the rows of several tool ids side by side (MKT1101, MKT1102, the same with the
-- suffix "H", and the ids of group designs).
--
-- Storage conventions (see docs/rates.md):
--   amounts (yen, and the effective tax rate)  INTEGER, the amount x 10 000
--   rates (Zennoritsu, return rates)           REAL
--   dates                                      TEXT yyyymmdd

-- Verdict of the input rules, one row per insured and run. There is no unique
-- key on (Id_Tool, Id_Hihokensha): the minimum-premium rule adds a second
-- verdict row for the same insured after pricing.
CREATE TABLE T_GamenKekka (
    Id_Tool TEXT NOT NULL,
    Id_Hihokensha INTEGER NOT NULL,
    NgFlag TEXT,
    NgText TEXT
);
CREATE INDEX IX_GamenKekka_Tool ON T_GamenKekka (Id_Tool, Id_Hihokensha);

-- One row per insured.
CREATE TABLE T_HihokenshaJyoho (
    Id_Tool TEXT NOT NULL,
    Id_Hihokensha INTEGER NOT NULL,
    Chanel TEXT,
    KeisanKijyunbi TEXT,
    Haraikomihouhou TEXT,
    HaraikomihouhouKeisu INTEGER,
    Jikkozeiritsu INTEGER,
    PSKubun TEXT,
    Yuryotai TEXT,
    Jyokenkeiyaku TEXT,
    Ninzu INTEGER,
    Hihokensha_Shimei TEXT,
    Hihokensha_SeibetsuCode TEXT,
    Hihokensha_Seinengappi TEXT,
    Hihokensha_Age INTEGER,
    Zennokaisu INTEGER,
    Hokenryo_Gokei INTEGER,
    Hokenryo_Zenno INTEGER,
    Hokenryo_Shokai INTEGER,
    Keiyakusha_Shimei TEXT,
    Keiyakusha_SeibetsuCode TEXT,
    Uketorinin_Shibo_Shimei TEXT,
    Uketorinin_Manki_Shimei TEXT,
    Hihokensha_Kana TEXT,
    Hihokensha_Yubinbango TEXT,
    Hihokensha_Jyusho TEXT,
    Hihokensha_Tel TEXT,
    Hihokensha_Shigotonaiyo TEXT,
    Hihokensha_Yakushoku TEXT,
    Hihokensha_ShokugyoCode TEXT,
    Hihokensha_Nenshu TEXT,
    Hihokensha_Sentakuhouhou TEXT,
    HaraikatahenkoNendo INTEGER
);
CREATE INDEX IX_HihokenshaJyoho_Tool ON T_HihokenshaJyoho (Id_Tool, Id_Hihokensha);

-- One row per product line (Id_Shohin 1 the main contract, 2 to 11 riders).
CREATE TABLE T_SekkeiJyoho (
    Id_Tool TEXT NOT NULL,
    Id_Hihokensha INTEGER NOT NULL,
    Id_Shohin INTEGER NOT NULL,
    Hoken_ShohinCode TEXT,
    Hoken_ShohinMeisho TEXT,
    Hoken_KataCode TEXT,
    Hoken_KataMeisho TEXT,
    Hoken_Hokenkikan_Hyoji TEXT,
    Hoken_Hokenkikan_Year INTEGER,
    Hoken_Haraikomikikan_Hyoji TEXT,
    Hoken_Haraikomikikan_Year INTEGER,
    Hoken_Hokenkingaku INTEGER,
    Hoken_Hokenryo INTEGER,
    Hoken_KogakuwaribikiFlag TEXT,
    Hoken_YuryotaiFlag TEXT,
    Hoken_KataMeishoMoshikomi TEXT,
    Nenkinbarai_YearCnt INTEGER,
    Hoken_KoshingoHokenryo INTEGER,
    UnyoriritsuCount INTEGER
);
CREATE INDEX IX_SekkeiJyoho_Tool ON T_SekkeiJyoho (Id_Tool, Id_Hihokensha, Id_Shohin);

-- Projection rows per product line and period (Month always 12 in a yearly run).
CREATE TABLE T_SuiiJyohoTemp (
    Id_Tool TEXT NOT NULL,
    Id_Hihokensha INTEGER NOT NULL,
    Id_Shohin INTEGER NOT NULL,
    Year INTEGER NOT NULL,
    Month INTEGER NOT NULL,
    Hokenkingaku INTEGER,
    Hokenryo INTEGER,
    Hokenryoruikei INTEGER,
    Haraimodoshikin INTEGER,
    Sonkingaku INTEGER,
    Sonkingakuruikei INTEGER,
    Shisankeijyogaku INTEGER,
    Shisankeijyogakuruikei INTEGER,
    Maebaraihokenryoruikei INTEGER,
    Zennoritsu REAL,
    Zennokijyunhokenryo INTEGER,
    Hokentsumiatakin INTEGER,
    Maebaraihokenryo INTEGER,
    Shiharaihokenryo INTEGER,
    Fukurikoseihi INTEGER,
    Kabunhokenryo INTEGER
);
CREATE UNIQUE INDEX UX_SuiiJyohoTemp_Key ON T_SuiiJyohoTemp (Id_Tool, Id_Hihokensha, Id_Shohin, Year, Month);

-- Projection totals per insured and period, Id_Hihokensha 0 for all insured.
CREATE TABLE T_SuiiJyoho (
    Id_Tool TEXT NOT NULL,
    Id_Hihokensha INTEGER NOT NULL,
    Year INTEGER NOT NULL,
    Month INTEGER NOT NULL,
    Hokenkingaku INTEGER,
    Hokenryo INTEGER,
    Hokenryoruikei INTEGER,
    Haraimodoshikin INTEGER,
    Sonkingaku INTEGER,
    Sonkingakuruikei INTEGER,
    Shisankeijyogaku INTEGER,
    Shisankeijyogakuruikei INTEGER,
    Maebaraihokenryoruikei INTEGER,
    Zennoritsu REAL,
    Zennokijyunhokenryo INTEGER,
    Hokentsumiatakin INTEGER,
    Maebaraihokenryo INTEGER,
    Shiharaihokenryo INTEGER,
    Fukurikoseihi INTEGER,
    Kabunhokenryo INTEGER,
    Mikeikahokenryo INTEGER,
    Kaiyakujiuketorigaku INTEGER,
    Henreiritsu REAL,
    Zeikeigenkokaruikei INTEGER,
    Jisshitsufutangaku INTEGER,
    Jisshitsuhenreiritsu REAL
);
CREATE UNIQUE INDEX UX_SuiiJyoho_Key ON T_SuiiJyoho (Id_Tool, Id_Hihokensha, Year, Month);

-- Static tables delivered with the database; no part of the system writes them.

-- Which of the six check statements of the intention-grasp sheet apply to a
-- design holding a product (main products and riders alike). CI1 has two rows,
-- told apart by SyohinKata "A" and "B"; the other products one row each.
CREATE TABLE T_IkouHaakuMatrix (
    SyohinCode TEXT NOT NULL,
    SyohinKata TEXT,
    Text1 INTEGER NOT NULL DEFAULT 0,
    Text2 INTEGER NOT NULL DEFAULT 0,
    Text3 INTEGER NOT NULL DEFAULT 0,
    Text4 INTEGER NOT NULL DEFAULT 0,
    Text5 INTEGER NOT NULL DEFAULT 0,
    Text6 INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_IkouHaakuMatrix_Code ON T_IkouHaakuMatrix (SyohinCode, SyohinKata);

-- Intention-confirmation items 1 to 9 that a product and kata bring to the
-- individual illustration's foot line ("意向確認書：1,3,").
CREATE TABLE T_Ikokakunin (
    ShohinCode TEXT NOT NULL,
    KataCode TEXT NOT NULL,
    Flag01 INTEGER NOT NULL DEFAULT 0,
    Flag02 INTEGER NOT NULL DEFAULT 0,
    Flag03 INTEGER NOT NULL DEFAULT 0,
    Flag04 INTEGER NOT NULL DEFAULT 0,
    Flag05 INTEGER NOT NULL DEFAULT 0,
    Flag06 INTEGER NOT NULL DEFAULT 0,
    Flag07 INTEGER NOT NULL DEFAULT 0,
    Flag08 INTEGER NOT NULL DEFAULT 0,
    Flag09 INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_Ikokakunin_Key ON T_Ikokakunin (ShohinCode, KataCode);

-- The policy years a one-page value table lists: per layout Type (the first
-- page's row count, 25 or 19) and term in years (99 less the age for whole
-- life), the years in display order Row.
CREATE TABLE T_Hyojinen (
    Type INTEGER NOT NULL,
    Hokenkikan INTEGER NOT NULL,
    Year INTEGER NOT NULL,
    Row INTEGER NOT NULL
);
CREATE INDEX IX_Hyojinen_Key ON T_Hyojinen (Type, Hokenkikan, Row);
