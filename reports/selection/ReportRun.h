#pragma once

#include "platform/print/OutputFailure.h"

#include <QString>

#include <exception>
#include <functional>
#include <optional>

class QWidget;

namespace plenora {
class HosyouScreenState;
}

namespace plenora::reports {

// The report selection's choices as the runs read them (the dialog's
// controls; a check box's value, 1 ticked).
struct ReportChoice
{
    int chkSekkeisho = 1;
    int chkTesuryoshisansho = 0;
    QString txtKeiyakusha;
    bool optTaxOn = false;
    QString cmbSuii;
    QString cmbSuiiTani;
    int chkKikHyoshi = 1;
    int chkKikKobetsusekkeisho = 1;
    int chkKikKeirishori = 0;
    int chkSuiiKeiri = 0;
    int chkWlHenko = 0;
    QString txtWlHenko1;
    int chkHaraizumiWl = 0;
    QString txtHaraizumiWl1, txtHaraizumiWl2;
    int chkHaraizumi = 0;
    QString txtHaraizumi1, txtHaraizumi2;
    int chkHaraikatahenko = 0;
    QString txtHaraikatahenko;
    QString cmbHaraikatahenko;
    int chkHaraizumiM = 0;
    QString txtHaraizumiMy1, txtHaraizumiMm1, txtHaraizumiMy2, txtHaraizumiMm2;
    int chkShokirisk = 0;
    QString txtShokiriskKinri, txtShokiriskKaisu;
    QString cmbRyohyo01, cmbRyohyo03, cmbShikyujikeisu;
};

// A refused choice: its message and title (shown with the critical icon).
struct ChoiceFault
{
    QString message;
    QString title;
    bool operator==(const ChoiceFault &) const = default;
};

enum class RunKind { Print, CopyToFiles };

// The conversion check of the LTTP trial (CLS_OPTION::
// ZOVFunc_CheckLttpShushinhenko): year entered − 1 → true, or false with the
// message to show.
using ConversionCheck = std::function<bool(qint16 yearBefore, QString &message)>;

// Checks 1 to 22 of the report run in order (the copy run's three
// differences with RunKind::CopyToFiles); the first fault, or none. Reads the
// screen's age, main payment term and prepaid count. Throws ReportError(Input)
// for a box text that is no number where one is read (the run shows it as
// its failure).
std::optional<ChoiceFault> checkReportChoice(const ReportChoice &choice, const HosyouScreenState &screen, RunKind kind,
                                             const ConversionCheck &conversion);

// The writer of a design: the portrait workbook for CG2 and for every
// product outside group "3", except TF1; the landscape workbook otherwise.
bool usesPortraitWriter(const QString &code, const QString &bunya);

// The report run ("印刷") and the copy to files (Ctrl+E / Alt+E) of the
// report selection: the checks, the names, the print dialog or the save
// dialogs, the projection and the trials, the illustration writer (portrait
// or landscape), printing or copying each work file, the commission trial
// and workbook, and the closing message. Reports through the message-box
// seam only; never throws.
void runReports(const ReportChoice &choice, const HosyouScreenState &screen, QWidget *owner, RunKind kind);

// The number boxes of the dialog and their checks, run at every change of
// the text: a refused text gives the empty text; an accepted one its plain
// digits ("007" → "7", "2.5" → "2"), the rate box its text as entered.
enum class NumberBox { Year, Month, Count, Rate };
QString numberBoxText(const QString &text, NumberBox kind);

// The run's failure message: "帳票の出力に失敗しました。" and, on the next
// line, the description of what stopped the run (kit::describeFailure: a file
// left alone because of what is in its place is named after it). The error's
// own text, code and library go to the log only.
QString runFailureText(platform::print::OutputFailure why, const QString &file = {});

// What stopped a run, for the error that ended it (nullptr: an operation
// answered False): a failure of printing or of a file as such, a box's text
// that is no number (ReportError Input), data that could not be read
// (ReportError Database, a database error); anything else BuildFailed.
platform::print::OutputFailure runFailureOf(const std::exception *error);

} // namespace plenora::reports
