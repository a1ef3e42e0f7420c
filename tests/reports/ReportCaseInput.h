#pragma once

#include "tests/reports/ReportFixture.h"

#include "reports/texts/IllustrationRequest.h"

#include <QJsonObject>

#include <functional>

namespace plenora::testing {

// Fills a ReportFixture from a case folder's input.json, before fx.build(), and
// runs the case's work-table statements after it. Every key is optional; an
// unknown key or field fails the test (ADD_FAILURE).
//
//   {"insured": [{"name": "山田太郎", "age": 46, …}],         ReportFixture::Insured, by field
//    "lines":   [{"product": "WL6", "name": "終身保険", …}],   ReportFixture::Line, by field
//    "yearly":  [{"from": 1, "to": 30, "insured": 1, "tool": "MKT1101"}],
//    "monthly": [{"years": 8, "insured": 1, "tool": "MKT1101H"}],
//    "matrix":  [{"code": "WL6", "kata": null, "statements": "100010"}],
//    "notes":   [{"product": "WL6", "kata": "A", "mongon1": "…", "mongon2": "…", "category": "Sekkeisho"}],
//    "tables":  [{"category": "WorkTable", "product": "", "table": "T_ShokiRisk",
//                 "columns": ["Id_Tool", …], "money": ["Mikeikahokenryo"], "rows": [["MKT1101", …]]}],
//    "screen":  {"cbHokenSyu": ["終身保険"], "cbKei": ["", "…"]},   texts by row
//    "bobunbango": "PLN-9\r\n", "lastAgBr": null,                 null: no file
//    "afterBuild": [{"sql": "UPDATE …", "params": [5], "money": [0]}]}
// "money" names the columns (or parameter positions) whose numbers are yen
// amounts of the currency type.
void loadReportCase(ReportFixture &fx, const QJsonObject &input);
void runAfterBuild(const ReportFixture &fx, const QJsonObject &input);

// Sets the fields of the shared request that input.json's "request" names
// ("strKeikaType", "strHyojiType", "bTaxtype", "bHyoshi", "bKeiyakugaiyo",
// "bGokeihyo", "bMeisai", "bKobetsu", "bKeirishori"); `extra` takes the others
// (a driver's own option sheets) and answers false for a name it does not know.
void readRequest(reports::IllustrationRequest &request, const QJsonObject &input,
                 const std::function<bool(const QString &, bool)> &extra = {});

} // namespace plenora::testing
