-- Rows of the path table. ${RootDir}, ${ExcelDir}, ${MdbDir}, ${RateDir},
-- ${SystemDir}, ${OtherDir} and ${TemplateDir} stand for the folders of the
-- installation being built (inside string literals only; the builder writes them
-- as escaped SQL text). The passwords are those of the demo installation.

-- Database categories.
INSERT INTO T_SYSTEM (Category, FilePath, Password, Remark) VALUES
    ('WorkTable', '${SystemDir}/WorkTable.mdb', 'WkTb7Rn', 'work tables of the current design'),
    ('ShohinJyoho', '${RateDir}/', 'ShRt4Vq', 'one rate database per product: <product code>.mdb'),
    ('Kyotsu', '${RateDir}/Common.mdb', 'KyTs2Lm', 'common rate and rule tables'),
    ('GamenCtrl', '${SystemDir}/GamenCtrl.mdb', 'GmCt9Xe', 'screen-control tables'),
    ('UserData', '${SystemDir}/UserData.mdb', 'UsDt3Pw', 'agency list'),
    ('Tansu1st', '${SystemDir}/Tansu1st.mdb', 'Ts1s6Hb', 'product lists of the life products'),
    ('Tansu3rd', '${SystemDir}/Tansu3rd.mdb', 'Ts3r8Kc', 'product lists of the third-sector products'),
    ('Toshisei', '${SystemDir}/Toshisei.mdb', 'TsSe5Jd', 'product lists of the investment-type products'),
    ('InsurancePlan', '${SystemDir}/InsurancePlan.mdb', 'InPl4Ga', 'saved designs'),
    ('InsuranceSetPlan', '${SystemDir}/InsuranceSetPlan.mdb', 'InSp7Tu', 'saved set plans'),
    ('Hukusu', '${SystemDir}/Hukusu.mdb', 'HkSu2Wy', 'products offered for multi-person designs'),
    ('TempMultiple', '${SystemDir}/TempMultiple.mdb', 'TpMl6Ro', 'temporary tables of the multi-person workbooks'),
    ('InsuranceMultiplePlan', '${SystemDir}/InsuranceMultiplePlan.mdb', 'InMp3Ez', 'kept up to date by the rewrite only'),
    ('InsuranceULPlan', '${SystemDir}/InsuranceULPlan.mdb', 'InUl9Fs', 'kept up to date by the rewrite only');

-- File categories.
INSERT INTO T_FILEDIR (Category, FileDir, Remark) VALUES
    ('PlenoraMenu', '${RootDir}/Plenora2012', 'the main program'),
    ('AgJyoho', '${OtherDir}/代理店情報登録変更.xls', 'agency registration workbook'),
    ('IniFile', '${OtherDir}/LASTAGBR.ini', 'branch, operator and agency data'),
    ('Tool', '${ExcelDir}', 'multi-person and investment-type workbooks'),
    ('Template', '${TemplateDir}', 'workbook templates'),
    ('PreSekkeisho', '${OtherDir}/設計書.xlsx', 'illustration work file'),
    ('BobunBango', '${OtherDir}/BOBUNBANGO.ini', 'document number of the cover sheet'),
    ('PreMoshikomisho', '${OtherDir}/一括申込書.xls', 'batch application work file'),
    ('PreCommisson', '${OtherDir}/手数料試算書.xlsx', 'commission estimate work file'),
    ('ZovUser', '/etc/plenora2012/ZovUser', 'marker file outside the installation; kept by the rewrite'),
    ('Excel', '/usr/lib/libreoffice/program/soffice', 'the spreadsheet application'),
    ('Tabrino', '${OtherDir}/Tabrino.exe', 'not read by the system'),
    ('Kestrano', '/opt/Kestrano/Kestrano', 'the maker''s separate program; kept by the rewrite'),
    ('BobunBangoUl1', '${OtherDir}/BOBUNBANGO_UL1.ini', 'document number of the investment-type illustration'),
    ('PreMoshikomishoHikae', '${OtherDir}/一括申込書控.xls', 'batch application copy work file'),
    ('ChanelCorp', '${OtherDir}/Corp.ini', 'marker file of the corporate channel (absent by default)'),
    ('PlenoraInfoINIFile', '${OtherDir}/PLENORAINFO.ini', 'tool id and product group for the value workbooks'),
    ('PlenoraSetupINIFile', '${OtherDir}/PlenoraSetupINIFile.ini', 'spreadsheet path and print-dialog option'),
    ('AppMultipleINIFile', '${OtherDir}/APPMULTIPLE.ini', 'second program: multi-person hand-over'),
    ('QuorinINIFile', '${OtherDir}/QUORINWORK.ini', 'second program: saved entries'),
    ('SetPlanHelpFile', '${OtherDir}/セットプランの設計方法.pdf', 'set-plan help document'),
    ('UpsellData', '${OtherDir}/Upsell', 'upsell tool folder'),
    ('UpSellFlag', '${OtherDir}/UpsellFlag.ini', 'upsell hand-over file'),
    ('PreUpsellList', '${OtherDir}/アップセルリスト.xls', 'upsell list workbook');
