#pragma once

#include <QString>

// The work files of the second program's print control, without its dialog:
// the representative workbook OTHER/代表申込書.xlsx (the kind's representative
// application, the intention and the tax confirmation sheets as chosen) and
// the batch applications of the kind's batch writer.
namespace quorin {

class RepresentativeBag;

// What the print control's boxes ask for.
struct DaihyoChoice
{
    bool mousikomi = true;     // 代表申込書
    bool ikou = false;         // 意向確認書
    bool under70 = true;       // "個人（契約者年齢：満70歳未満）・法人"
    bool zeimu = false;        // 税務確認書
    bool ikkatsu = false;      // 被保険者申込書兼告知書
    bool ikkatsuHikae = false; // 被保険者申込書兼告知書（控）

    bool daihyo() const { return mousikomi || ikou || zeimu; }
    bool any() const { return daihyo() || ikkatsu || ikkatsuHikae; }
};

QString daihyoWorkFile();
// OTHER/一括申込書.xlsx or OTHER/一括申込書控.xlsx.
QString ikkatsuWorkFile(bool hikae);

// The refusal of the kind's amount texts that the representative
// application's boxes cannot hold, empty when they all fit: first the sums
// insured, DI2 contract01payMon 7; CS3 contract01/02payMon 2; WV2
// contract01/02 2 and contract05 3; TF1 contract01 4 and contract02 3
// ("合算保険金額が代表申込書表示可能桁数を超えています。" …); then what the kind's
// writer refuses (RepresentativeWriter::refusal: TF1's premium total and
// advance premium and DI2's advance premium beyond 9, named, "合計保険料
// 「1234567890」は代表申込書の9桁の欄に記入できません。" …). A missing bag passes
// (there is nothing to print).
QString amountDigitsRefusal(const QString &kind, const RepresentativeBag *bag);
// True when amountDigitsRefusal has nothing to say.
bool ChkAmountDigits(const QString &kind, const RepresentativeBag *bag);

// Builds OTHER/代表申込書.xlsx for the kind and the run's bag: a new
// application with alerts off, the representative writer when 代表申込書 is
// chosen, the intention and the tax sheets, the blank "Sheet*" sheets
// deleted, the first sheet selected, saved with the workbook password. The
// application is quit on every way out. False (logged) on any failure; the
// previous work file then stays as it was.
bool MakeDaihyoWorkbook(const QString &kind, const DaihyoChoice &choice);
// The same from `bag` (a screen's entries before they are saved into the run).
bool MakeDaihyoWorkbook(const QString &kind, const DaihyoChoice &choice, const RepresentativeBag &bag);

// The kind's batch writer with the hand-over's tool id and both passwords;
// False for a kind without one, a False answer or any error.
bool MakeIkkatsuWorkbook(const QString &kind, bool hikae);

} // namespace quorin
