#include "reports/selection/ReportRun.h"

#include "reports/landscape/CLS_CHOHYO_YOKO.h"
#include "reports/portrait/CLS_CHOHYO.h"
#include "reports/selection/ReportAhead.h"
#include "reports/selection/SelectionLog.h"
#include "reports/texts/ReportError.h"
#include "reports/texts/SectionKit.h"

#include "writers/output/WorkFileOutput.h"

#include "calc/CLS_CALCSUII.h"
#include "calc/LineRowsLater.h"
#include "calc/RatesReadOnce.h"
#include "calc/RowsBeside.h"
#include "calc/TrialRowsAhead.h"
#include "calc/options/CLS_COMMISSION.h"
#include "calc/options/CLS_OPTION.h"

#include "plan/rules/CLS_GAMEN_MULTI.h"
#include "plan/rules/CLS_GAMEN_SINGLE.h"
#include "plan/screen/HosyouGlobals.h"
#include "calc/screenstate/HosyouScreenState.h"

#include "shell/CLS_COMMON.h"
#include "shell/CLS_SYSTEM.h"
#include "shell/HeldLookups.h"
#include "shell/Session.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/db/DbError.h"
#include "platform/excel/ExcelError.h"
#include "platform/print/CommonDialogs.h"
#include "platform/print/OutputFailure.h"
#include "platform/print/PrintSession.h"
#include "platform/print/PrinterSettings.h"
#include "platform/settings/Settings.h"
#include "platform/text/Money.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Seams.h"

#include <QRegularExpression>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace plenora::reports {

using namespace Qt::StringLiterals;
using platform::text::Money;
using platform::ui::MsgButtons;
using platform::ui::MsgIcon;

namespace {

const QString kVersion = u"Ver3.00.00"_s;

// A number as the old runtime read it from a box: digits with an optional
// sign, decimal point, digit grouping and exponent, blanks around.
std::optional<double> numberOf(const QString &text)
{
    static const QRegularExpression number(uR"(^\s*[+-]?(?=[\d,]*\.?\d)[\d,]*\.?\d*(?:[eE][+-]?\d+)?\s*$)"_s);
    if (!number.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QString(text).remove(u',').trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// A box's text as a 16-bit integer, a half going to the even neighbour;
// ReportError(Input) for a text that is no number or out of range.
qint16 int16Of(const QString &text)
{
    const std::optional<double> value = numberOf(text);
    if (!value)
        throw ReportError(ReportError::Code::Input, u"数値ではない値「"_s + text + u"」"_s);
    const double whole = std::nearbyint(*value);
    if (whole < -32768 || whole > 32767)
        throw ReportError(ReportError::Code::Input, u"範囲を超える値「"_s + text + u"」"_s);
    return qint16(whole);
}

qint16 boxYear(const QString &text) { return int16Of(text); }

// The policy year of the change to whole life, less one: the trial and its
// check count the years before the change.
qint16 conversionYear(const QString &text)
{
    const std::optional<double> value = numberOf(text);
    if (!value || std::abs(std::nearbyint(*value)) > 2147483647.0)
        throw ReportError(ReportError::Code::Input, u"数値ではない値「"_s + text + u"」"_s);
    const double before = std::nearbyint(*value) - 1;
    if (before < -32768 || before > 32767)
        throw ReportError(ReportError::Code::Input, u"範囲を超える値「"_s + text + u"」"_s);
    return qint16(before);
}

// The empty-value replacement: an empty box, one blank or "0" reads "0".
QString zeroed(const QString &text) { return CLS_COMMON().ZOVFunc_ChgNull(text, u"ZERO"_s); }
bool isBlank(const QString &text) { return zeroed(text) == u"0"; }

ChoiceFault optionOnly(const QString &report, const QString &title)
{
    return {report + u"はオプション帳票です。\n設計書も出力してください。"_s, title};
}

// A plain False of an operation before the outputs: the failure message
// without an error. Its message names the operation ("the work file's path
// answered False") for the log.
struct PlainFalse : std::runtime_error
{
    explicit PlainFalse(const char *where)
        : std::runtime_error(std::string(where) + " answered False")
    {
    }
};

void require(bool ok, const char *where)
{
    if (!ok)
        throw PlainFalse(where);
}

// The failure box: the screen's first line and the description of what
// stopped the run; a file left alone because of what is in its place is
// named after it.
void showFailure(const std::exception *error)
{
    const auto *e = dynamic_cast<const platform::excel::ExcelError *>(error);
    platform::ui::msgBox(runFailureText(runFailureOf(error), e ? e->context() : QString()), MsgButtons::OK,
                         MsgIcon::Critical, u"帳票出力エラー"_s);
}

class Run
{
public:
    Run(const ReportChoice &choice, const HosyouScreenState &screen, AheadWork ahead)
        : c(choice)
        , m_screen(screen)
        , m_tool(screen.toolId())
        , m_ahead(std::move(ahead))
    {
    }

    void writeNames() const;
    // The projection, the chosen trials and the illustration writer: true when
    // the work file of PreSekkeisho was written. Engine errors pass.
    bool illustration() const;
    // The commission trial and the commission estimate writer.
    bool commission() const;

private:
    const ReportChoice &c;
    const HosyouScreenState &m_screen;
    QString m_tool;
    // The first steps the selection made ahead for these choices, if any.
    AheadWork m_ahead;
};

void Run::writeNames() const
{
    // An empty box (or one blank) names the contractor with one full-width space.
    const QString blank = CLS_COMMON().ZOVFunc_ChgNull(c.txtKeiyakusha, u"DSPACE"_s);
    require(CLS_GAMEN_MULTI(&m_screen).ZOVFunc_SetKeiyakushaUketorinin(m_tool, blank, u"3"_s, u"ご契約者"_s, u"　"_s),
            "the contractor's name");
}

bool Run::illustration() const
{
    // The projections' line rows, which no sheet reads, are written once the
    // workbook is saved, on a thread of their own (at the latest as this ends);
    // the rate files' rows that the projections and trials read are read once,
    // and each database is looked up in System.mdb once (every line asks for
    // its product's rate file, in each projection, trial and sheet).
    const LineRowsLater later;
    const RatesReadOnce rates;
    const HeldLookups held;
    const QString keika = c.cmbSuii == u"全年度表示" ? u"ALL"_s : u"ICHIMAI"_s;
    QString step;
    if (c.cmbSuiiTani == u"年単位")
        step = u"YEAR"_s;
    else if (c.cmbSuiiTani == u"月単位")
        step = u"MONTH"_s;
    // A step made ahead from the same choices and design is not made again.
    if (!step.isEmpty() && !m_ahead.projected(m_tool, step)
        && !CLS_CALCSUII(m_screen).ZOVFunc_SetSuii(m_tool, step, u"SHINKEIYAKU"_s, 0))
        return false;

    const CLS_OPTION option(m_screen);
    if (c.chkWlHenko == 1 && !option.ZOVFunc_SetLttpShushinHenko(m_tool, conversionYear(c.txtWlHenko1)))
        return false;
    // The whole-life paid-up trial runs by month from month 1 whatever the projection step.
    if (c.chkHaraizumiWl == 1
        && !option.ZOVFunc_SetHaraizumiAll(m_tool, u"MONTH"_s, boxYear(c.txtHaraizumiWl1), 1,
                                           boxYear(c.txtHaraizumiWl2), 1, u"SHUSHIN"_s))
        return false;
    if (c.chkHaraizumi == 1
        && !option.ZOVFunc_SetHaraizumiAll(m_tool, step, boxYear(c.txtHaraizumi1), 1, boxYear(c.txtHaraizumi2), 1,
                                           u"TEIKI"_s))
        return false;
    if (c.chkHaraikatahenko == 1) {
        const qint16 year = boxYear(c.txtHaraikatahenko);
        // A copy made ahead takes the names this run has just written.
        if (m_ahead.tried(m_tool, c.cmbHaraikatahenko, year)) {
            if (!option.copyNamesToHaraikataHenko(m_tool))
                return false;
        } else if (!option.ZOVFunc_SetHaraikataHenko(m_tool, c.cmbHaraikatahenko, year)) {
            return false;
        }
    }
    // The trial's totals are written beside the run's next steps
    // (calc/RowsBeside.h): the trials after it wait for them, the paid-up
    // trial after the change reads them.
    if ((c.chkShokirisk == 1 || c.chkHaraizumiM == 1) && !finishRowsBeside())
        return false;
    if (c.chkShokirisk == 1) {
        const std::optional<double> rate = numberOf(zeroed(c.txtShokiriskKinri));
        const std::optional<double> count = numberOf(zeroed(c.txtShokiriskKaisu));
        if (!rate || !count || std::nearbyint(*count) > 2147483647.0)
            throw ReportError(ReportError::Code::Input, u"初期リスクの金利または返済回数が数値ではありません。"_s);
        if (!option.ZOVFunc_SetShokiRisk(m_tool, *rate / 100.0, qint32(std::nearbyint(*count))))
            return false;
    }
    if (c.chkHaraizumiM == 1
        && !option.ZOVFunc_SetHaraizumiAllM(m_tool, u"MONTH"_s, boxYear(c.txtHaraizumiMy1), boxYear(c.txtHaraizumiMm1),
                                            boxYear(c.txtHaraizumiMy2), boxYear(c.txtHaraizumiMm2), u"TEIKI"_s))
        return false;

    const QString bunya = m_screen.productGroup();
    QString code;
    if (!CLS_GAMEN_SINGLE().ZOVFunc_GetShohinCode(m_screen.channelCode(), bunya,
                                                  m_screen.text(HosyouControl::cbHokenSyu, 0), code))
        return false;
    IllustrationRequest common;
    common.strToolId = m_tool;
    common.strSosasha = hosyouGlobals().g_Sosasha;
    common.strVersion = kVersion;
    common.strFilePassword = platform::settings::workbookPassword();
    common.strSheetPassword = platform::settings::sheetPassword();
    common.strKeikaType = keika;
    common.strHyojiType = step;
    common.bTaxtype = c.optTaxOn;
    common.bHyoshi = c.chkKikHyoshi != 0;
    common.bKeiyakugaiyo = false;
    common.bGokeihyo = false;
    common.bMeisai = false;
    common.bKobetsu = c.chkKikKobetsusekkeisho != 0;
    if (usesPortraitWriter(code, bunya)) {
        SekkeishoRequest r;
        static_cast<IllustrationRequest &>(r) = common;
        r.bKeirishori = c.chkKikKeirishori != 0;
        r.bHaraizumi = c.chkHaraizumi != 0;
        r.bHaraikataHenko = c.chkHaraikatahenko != 0;
        r.bShokiRisk = c.chkShokirisk != 0;
        r.bHaraizumiM = c.chkHaraizumiM != 0;
        r.bLttpShushinHenko = c.chkWlHenko != 0;
        r.bHaraizumiWl = c.chkHaraizumiWl != 0;
        r.haraikataHenkoWritten = [] { return finishRowsBeside(); };
        CLS_CHOHYO chohyo(m_screen);
        if (chohyo.ZOVFunc_SekkeishoShutsuryoku(r))
            return true;
        qCWarning(lcReportsSelection) << "the portrait illustration answered False:" << chohyo.lastErrorDescription();
        return false;
    }
    LandscapeRequest r = common;
    // The landscape workbook's accounting sheet follows its "経過推移" box.
    r.bKeirishori = c.chkSuiiKeiri != 0;
    // One object per run: its rider flag (bDR2Fuka) starts afresh.
    CLS_CHOHYO_YOKO yoko(m_screen);
    if (yoko.ZOVFunc_SekkeishoShutsuryoku(r))
        return true;
    qCWarning(lcReportsSelection) << "the landscape illustration answered False:" << yoko.lastErrorDescription();
    return false;
}

bool Run::commission() const
{
    // The trial and its writer ask for each line's rate file again and again.
    const HeldLookups held;
    const Money coefficient = Money::fromString(c.cmbShikyujikeisu.trimmed());
    return CLS_COMMISSION().ZOVFunc_SetCommissionAll(m_tool, c.cmbRyohyo01, c.cmbRyohyo03, coefficient)
           && CLS_CHOHYO(m_screen).ZOVFunc_CommissonShutsuryoku(
               m_tool, kVersion, platform::settings::workbookPassword(), platform::settings::sheetPassword(),
               c.cmbRyohyo01, c.cmbRyohyo03, coefficient);
}

QString workFilePath(const QString &category)
{
    QString path;
    require(CLS_SYSTEM().ZOVFunc_GetFilePath(category, path), "the work file's path");
    return path;
}

} // namespace

QString numberBoxText(const QString &text, NumberBox kind)
{
    if (text.isEmpty())
        return text;
    const std::optional<double> value = numberOf(text);
    if (!value)
        return {};
    if (kind == NumberBox::Rate)
        return text;
    const double whole = std::nearbyint(*value);
    if (whole < 1 || whole > 32767 || (kind == NumberBox::Month && whole > 12))
        return {};
    // Years and months are entered in at most three characters.
    if (kind != NumberBox::Count && text.size() > 3)
        return {};
    return QString::number(qint64(whole));
}

QString runFailureText(platform::print::OutputFailure why, const QString &file)
{
    return u"帳票の出力に失敗しました。\n"_s + kit::describeFailure(why, file);
}

platform::print::OutputFailure runFailureOf(const std::exception *error)
{
    using platform::print::OutputFailure;
    if (error == nullptr)
        return OutputFailure::BuildFailed;
    if (const std::optional<OutputFailure> why = platform::excel::outputFailureOf(*error))
        return *why;
    if (const auto *e = dynamic_cast<const ReportError *>(error)) {
        if (e->code() == ReportError::Code::Input)
            return OutputFailure::InvalidInput;
        if (e->code() == ReportError::Code::Database)
            return OutputFailure::DataUnavailable;
    }
    if (dynamic_cast<const platform::db::DbError *>(error))
        return OutputFailure::DataUnavailable;
    return OutputFailure::BuildFailed;
}

std::optional<ChoiceFault> checkReportChoice(const ReportChoice &c, const HosyouScreenState &screen, RunKind kind,
                                             const ConversionCheck &conversion)
{
    // The payment term in years and the prepaid count, read when a check needs them.
    std::optional<qint16> term;
    const auto payTerm = [&] {
        if (!term)
            term = CLS_COMMON().ZOVFunc_GetHokiHaraYr(int16Of(screen.text(HosyouControl::txtYears)),
                                                      screen.text(HosyouControl::cbHaraiTerm, 0), u"99"_s);
        return *term;
    };
    const auto prepaid = [&] { return int16Of(screen.text(HosyouControl::txtBeforeCnt)); };
    const auto year = [](const QString &text) { return int16Of(text); };
    const bool sekkeisho = c.chkSekkeisho == 1;

    if (c.chkSekkeisho == 0 && c.chkTesuryoshisansho == 0)
        return ChoiceFault{u"出力する帳票が選択されていません。"_s, u"出力帳票選択エラー"_s};
    if (c.chkWlHenko == 1) {
        const QString title = u"終身変更設定エラー"_s;
        if (!sekkeisho)
            return optionOnly(u"終身変更"_s, title);
        if (isBlank(c.txtWlHenko1))
            return ChoiceFault{u"終身変更の変更年度を設定してください。"_s, title};
        QString message;
        if (!conversion(conversionYear(c.txtWlHenko1), message))
            return ChoiceFault{message, title};
    }
    // The paid-up points lie within the payment term and after the advance payments.
    const auto paidUp = [&](int box, const QString &first, const QString &second, const QString &report,
                            const QString &title, const QString &bothMessage) -> std::optional<ChoiceFault> {
        if (box != 1)
            return std::nullopt;
        if (!sekkeisho)
            return optionOnly(report, title);
        if (isBlank(first) || isBlank(second))
            return ChoiceFault{bothMessage, title};
        if (year(first) > payTerm() || year(second) > payTerm())
            return ChoiceFault{u"払込期間を超える払済時期が設定されています。"_s, title};
        if (prepaid() >= year(first) || prepaid() >= year(second))
            return ChoiceFault{u"前納期間中の払済時期が設定されています。"_s, title};
        return std::nullopt;
    };
    if (auto f = paidUp(c.chkHaraizumiWl, c.txtHaraizumiWl1, c.txtHaraizumiWl2, u"払済終身試算書"_s,
                        u"払済終身設定エラー"_s, u"払済終身の時期は２つとも設定してください。"_s))
        return f;
    if (auto f = paidUp(c.chkHaraizumi, c.txtHaraizumi1, c.txtHaraizumi2, u"払済試算書"_s, u"払済設定エラー"_s,
                        u"払済の時期は２つとも設定してください。"_s))
        return f;
    if (c.chkHaraikatahenko == 1) {
        const QString title = u"払方変更設定エラー"_s;
        if (!sekkeisho)
            return optionOnly(u"払方変更のご案内"_s, title);
        if (isBlank(c.txtHaraikatahenko))
            return ChoiceFault{u"払方変更の変更年度を設定してください。"_s, title};
        if (c.cmbHaraikatahenko.isEmpty())
            return ChoiceFault{u"払方変更の払込方法を設定してください。"_s, title};
        if (year(c.txtHaraikatahenko) > payTerm())
            return ChoiceFault{u"払込期間を超える払方変更年度が設定されています。"_s, title};
        if (prepaid() >= year(c.txtHaraikatahenko))
            return ChoiceFault{u"前納期間中の払方変更年度が設定されています。"_s, title};
    }
    if (c.chkHaraizumiM == 1) {
        const QString title = u"払済設定エラー"_s;
        if (isBlank(c.txtHaraizumiMy1) || isBlank(c.txtHaraizumiMm1) || isBlank(c.txtHaraizumiMy2)
            || isBlank(c.txtHaraizumiMm2))
            return ChoiceFault{u"払済の時期は２つとも設定してください。"_s, title};
        if (year(c.txtHaraizumiMy1) > payTerm() || year(c.txtHaraizumiMy2) > payTerm())
            return ChoiceFault{u"払込期間を超える払済時期が設定されています。"_s, title};
        if (prepaid() >= year(c.txtHaraizumiMy1) || prepaid() >= year(c.txtHaraizumiMy2))
            return ChoiceFault{u"前納期間中の払済時期が設定されています。"_s, title};
    }
    if (c.chkShokirisk == 1) {
        const QString title = u"初期リスク設定エラー"_s;
        const bool copy = kind == RunKind::CopyToFiles;
        if (!sekkeisho)
            return optionOnly(u"初期リスク試算書"_s, copy ? u"初期リスクエラー"_s : title);
        if (copy && c.cmbSuiiTani != u"月単位")
            return ChoiceFault{u"初期リスク試算書を出力する時は個別設計書の設定を前年度表示・月単位にしてください。"_s,
                               title};
        // The rate is a percentage above 0 (0.5 % and below included) and at
        // most 100 %, the most a rate can be; the number of repayments a
        // 16-bit whole number above 0.
        const std::optional<double> rate = numberOf(zeroed(c.txtShokiriskKinri));
        if (!rate || *rate <= 0 || *rate > 100 || int16Of(zeroed(c.txtShokiriskKaisu)) <= 0)
            return ChoiceFault{u"初期リスクの項目が不正です。"_s, title};
        const std::optional<double> count = numberOf(zeroed(c.txtShokiriskKaisu));
        if (copy && *count > 240)
            return ChoiceFault{u"初期リスクの返済回数は240回以内にしてください。"_s, title};
    }
    return std::nullopt;
}

bool usesPortraitWriter(const QString &code, const QString &bunya)
{
    return (code == u"CG2" || bunya != u"3") && code != u"TF1";
}

void runReports(const ReportChoice &choice, const HosyouScreenState &screen, QWidget *owner, RunKind kind)
{
    // The selection's work ahead and its removal of the trial's earlier rows
    // end (or, not yet begun, are called off) before the run writes the work
    // tables, so that none waits for another's lock.
    AheadWork ahead = takeReportAhead();
    waitForTrialRowsAhead();
    const Run run(choice, screen, std::move(ahead));
    std::vector<kit::WorkFileStep> steps;
    try {
        const CLS_OPTION option(screen);
        const QString tool = screen.toolId();
        const std::optional<ChoiceFault> fault =
            checkReportChoice(choice, screen, kind, [&](qint16 year, QString &message) {
                return option.ZOVFunc_CheckLttpShushinhenko(tool, year, message);
            });
        if (fault) {
            platform::ui::msgBox(fault->message, MsgButtons::OK, MsgIcon::Critical, fault->title);
            return;
        }
        run.writeNames();
        const QString today = platform::ui::seams().clock().today().toString(u"yyyyMMdd"_s);
        if (choice.chkSekkeisho == 1)
            steps.push_back(
                {workFilePath(u"PreSekkeisho"_s), [&run] { return run.illustration(); }, today + u"_設計書.xls"_s});
        if (choice.chkTesuryoshisansho == 1)
            steps.push_back(
                {workFilePath(u"PreCommisson"_s), [&run] { return run.commission(); }, today + u"_手数料試算書.xls"_s});
    } catch (const PlainFalse &plain) {
        platform::boundary::failedOperation(lcReportsSelection, plain, "report run:");
        showFailure(nullptr);
        return;
    } catch (const std::exception &error) {
        platform::boundary::failedOperation(lcReportsSelection, error, "report run failed:");
        showFailure(&error);
        return;
    }

    kit::OutputTexts texts;
    texts.done = u"帳票を出力しました。"_s;
    texts.doneTitle = u"帳票出力完了"_s;
    texts.failed = u"帳票の出力に失敗しました。"_s;
    texts.failedTitle = u"帳票出力エラー"_s;
    texts.failureOf = [](const std::exception *error) { return runFailureOf(error); };
    if (kind == RunKind::Print)
        kit::printWorkFiles(owner, steps, texts, session().g_PrintDlg);
    else
        kit::exportWorkFiles(owner, steps, texts, u"MicroSoft Excel ﾌﾞｯｸ(*.xls), *.xls"_s);
}

} // namespace plenora::reports
