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

-- Paid-up and conversion trials, one row per insured, trial and year.
-- Id_Haraizumi: 1 and 2 the term paid-up trial at its two change points, 11 and
-- 12 the whole-life paid-up trial, 0 the conversion of the LTTP main contract
-- (written under the tool id followed by "W"). Year 100 holds the change point
-- (year, and month or the cash value at the conversion), Year 0 the paid-up sum
-- and the settlement, Year 1 onward the cash value and the return rate. Both
-- value columns are in the money scale (the amount x 10 000), so that years,
-- months, yen and four-decimal rates are all exact.
CREATE TABLE T_HaraizumishisanJyoho (
    Id_Tool TEXT NOT NULL,
    Id_Hihokensha INTEGER NOT NULL,
    Id_Haraizumi INTEGER NOT NULL,
    Year INTEGER NOT NULL,
    Haraimodoshikin INTEGER,
    Henreiritsu INTEGER
);
CREATE INDEX IX_HaraizumishisanJyoho_Key ON T_HaraizumishisanJyoho (Id_Tool, Id_Hihokensha, Id_Haraizumi, Year);

-- Initial-risk trial: the month rows of insured 1 beside a loan schedule
-- (Id_Number = (Year - 1) x 12 + Month), and the parameter row Id_Number 0
-- (Hokenryoruikei the number of repayments, Mikeikahokenryo the principal,
-- Kaiyakujiuketorigaku the monthly repayment, Henreiritsu the yearly interest).
-- Holds one trial at a time. Amounts in money, Henreiritsu REAL.
CREATE TABLE T_ShokiRisk (
    Id_Tool TEXT NOT NULL,
    Id_Hihokensha INTEGER NOT NULL,
    Id_Number INTEGER NOT NULL,
    Year INTEGER,
    Month INTEGER,
    Hokenryoruikei INTEGER,
    Mikeikahokenryo INTEGER,
    Kaiyakujiuketorigaku INTEGER,
    Henreiritsu REAL,
    Hensaigaku INTEGER,
    Uchiwake_Kinri INTEGER,
    Uchiwake_Ganpon INTEGER,
    Zansai INTEGER,
    Dummy TEXT
);
CREATE INDEX IX_ShokiRisk_Key ON T_ShokiRisk (Id_Tool, Id_Hihokensha, Id_Number);

-- Commission estimate, one row per product line. Every number is in the money
-- scale (rates in percent or as fractions with four decimals, amounts in yen,
-- the years counted); Output_Parameter01 is the S-based limit flag (0/1), the
-- two *_Tekiyo_PS columns "P" or "S".
CREATE TABLE T_Commission (
    Id_Tool TEXT NOT NULL,
    Id_Hihokensha INTEGER NOT NULL,
    Id_Shohin INTEGER NOT NULL,
    Output_Parameter01 INTEGER,
    Output_Parameter02 INTEGER,
    Output_Parameter03 INTEGER,
    Output_Parameter04 INTEGER,
    Output_Parameter05 INTEGER,
    First_PRitsu_Ritsu INTEGER,
    First_PRitsu_Gaku INTEGER,
    First_STaisen_Ritsu INTEGER,
    First_STaisen_Gaku INTEGER,
    First_Tekiyo_PS TEXT,
    First_Tekiyo_Ritsu INTEGER,
    First_Tekiyo_Gaku INTEGER,
    First_Tekiyo_RitsuYear INTEGER,
    First_Tekiyo_GakuYear INTEGER,
    Next_PRitsu_Ritsu INTEGER,
    Next_PRitsu_Gaku INTEGER,
    Next_STaisen_Ritsu INTEGER,
    Next_STaisen_Gaku INTEGER,
    Next_Tekiyo_PS TEXT,
    Next_Tekiyo_Ritsu INTEGER,
    Next_Tekiyo_Gaku INTEGER,
    Next_Tekiyo_RitsuYear INTEGER,
    Next_Tekiyo_GakuYear INTEGER,
    Total_Year INTEGER,
    Total_Gaku INTEGER,
    Ninzu INTEGER,
    Hokenryo_Gokei INTEGER
);
CREATE INDEX IX_Commission_Key ON T_Commission (Id_Tool, Id_Hihokensha, Id_Shohin);

-- Annuity-payment trials: Id_Nenkin "S" the annuity of the value at the end of
-- the term, "CV1" / "CV2" the switch to an annuity at a change year (whole
-- value / the part beyond the remaining sum). Amounts in money (1 means no
-- factor for the period, 0 an amount outside 100,000 to 30,000,000 yen).
CREATE TABLE T_NenkinbaraiJyoho (
    Id_Tool TEXT NOT NULL,
    Id_Hihokensha INTEGER NOT NULL,
    Id_Nenkin TEXT NOT NULL,
    Unyoritsu REAL,
    "3NenKakutei" INTEGER,
    "4NenKakutei" INTEGER,
    "5NenKakutei" INTEGER,
    "10NenKakutei" INTEGER,
    "15NenKakutei" INTEGER,
    "20NenKakutei" INTEGER,
    ShushinNenkin INTEGER,
    HenkoNendo INTEGER,
    Nenkingenshi INTEGER,
    ZanSum INTEGER
);
CREATE INDEX IX_NenkinbaraiJyoho_Tool ON T_NenkinbaraiJyoho (Id_Tool, Id_Hihokensha);

-- Assumed investment returns of a unit-linked design: per insured, return
-- number Id_Unyoritsu (1 to 5) and policy year Year1 (1 to 99), the return in
-- percent (REAL, as every return rate: 3.5 means 3.5 %).
CREATE TABLE T_Unyoritsu (
    Id_Tool TEXT NOT NULL,
    Id_Hihokensha INTEGER NOT NULL,
    Id_Unyoritsu INTEGER NOT NULL,
    Year1 INTEGER NOT NULL,
    Unyoritsu REAL
);
CREATE INDEX IX_Unyoritsu_Key ON T_Unyoritsu (Id_Tool, Id_Hihokensha, Id_Unyoritsu, Year1);

-- Projection rows of the investment-type products (product group "4"), per
-- line, with up to five investment-rate scenarios.
CREATE TABLE T_SuiiJyohoT (
    Id_Tool TEXT NOT NULL,
    Id_Hihokensha INTEGER NOT NULL,
    Id_Shohin INTEGER NOT NULL,
    Year INTEGER NOT NULL,
    Month INTEGER NOT NULL,
    Hokenkingaku INTEGER,
    Hokenryo INTEGER,
    Hokenryoruikei INTEGER,
    Mikeikahokenryo INTEGER,
    Haraimodoshikin01 INTEGER,
    Haraimodoshikin02 INTEGER,
    Haraimodoshikin03 INTEGER,
    Haraimodoshikin04 INTEGER,
    Haraimodoshikin05 INTEGER,
    Unyoritsu01 REAL,
    Unyoritsu02 REAL,
    Unyoritsu03 REAL,
    Unyoritsu04 REAL,
    Unyoritsu05 REAL
);
CREATE UNIQUE INDEX UX_SuiiJyohoT_Key ON T_SuiiJyohoT (Id_Tool, Id_Hihokensha, Id_Shohin, Year, Month);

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
