#include "reports/selection/ReportAhead.h"

#include "reports/selection/SelectionLog.h"

#include "calc/CLS_CALCSUII.h"
#include "calc/TrialRowsAhead.h"
#include "calc/options/CLS_OPTION.h"
#include "calc/screenstate/HosyouScreenCopy.h"

#include "shell/SystemResolver.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <future>
#include <mutex>
#include <optional>

namespace plenora::reports {

using namespace Qt::StringLiterals;

namespace {

// The insured rows' columns that the projection and the payment-change copy
// read; the names that the run writes into the rows before its trials are
// left out (the run copies them into a copy made ahead).
const QString SelectInsured =
    u"SELECT Id_Hihokensha, Chanel, KeisanKijyunbi, Haraikomihouhou, HaraikomihouhouKeisu, Jikkozeiritsu, "
    u"PSKubun, Yuryotai, Jyokenkeiyaku, Ninzu, Hihokensha_SeibetsuCode, Hihokensha_Seinengappi, Hihokensha_Age, "
    u"Zennokaisu, Hokenryo_Gokei, Hokenryo_Zenno, Hokenryo_Shokai, Hihokensha_Kana, Hihokensha_Yubinbango, "
    u"Hihokensha_Jyusho, Hihokensha_Tel, Hihokensha_Shigotonaiyo, Hihokensha_Yakushoku, Hihokensha_ShokugyoCode, "
    u"Hihokensha_Nenshu, Hihokensha_Sentakuhouhou FROM T_HihokenshaJyoho WHERE Id_Tool = ? ORDER BY Id_Hihokensha"_s;
const QString SelectVerdicts =
    u"SELECT Id_Hihokensha, NgFlag, NgText FROM T_GamenKekka WHERE Id_Tool = ? ORDER BY Id_Hihokensha"_s;
const QString SelectLines = u"SELECT * FROM T_SekkeiJyoho WHERE Id_Tool = ? ORDER BY Id_Hihokensha, Id_Shohin"_s;

// How long after the last change of the choices the work begins: a run made
// sooner (a script's, or a user's at once) calls it off and waits for nothing.
constexpr auto StartAfter = std::chrono::milliseconds(300);

struct Request
{
    std::shared_ptr<const HosyouScreenCopy> screen;
    AheadChoice choice;
};

// The work ahead of the process (one selection is open at a time): the
// newest choices not yet begun, what is done, and the thread.
struct Shared
{
    std::mutex lock;
    std::condition_variable changed;
    std::optional<Request> pending;
    std::chrono::steady_clock::time_point due;
    std::atomic<bool> calledOff{false};
    bool running = false;
    AheadWork done;
    std::future<void> thread;
};

Shared &shared()
{
    static Shared s;
    return s;
}

DesignRows readRows(platform::db::Database &work, const QString &toolId)
{
    DesignRows rows;
    for (const QString *sql : {&SelectInsured, &SelectVerdicts, &SelectLines}) {
        platform::db::Recordset rs = work.openRecordset(*sql, {toolId});
        for (; !rs.eof(); rs.moveNext()) {
            QVariantList row;
            for (int i = 0; i < rs.fieldCount(); ++i)
                row << rs.field(i);
            rows << row;
        }
        // Each table's rows end with an empty row, so that rows cannot move
        // from one table to the next unnoticed.
        rows << QVariantList();
    }
    return rows;
}

bool sameStep(const AheadChoice &a, const AheadChoice &b, bool trial)
{
    if (a.toolId != b.toolId)
        return false;
    return trial ? a.trialMethod == b.trialMethod && a.trialYear == b.trialYear : a.step == b.step;
}

// One round of the work for `request`: each step not already done for the
// same choice and rows. `projection` and `trial` hold what is done.
void runSteps(const Request &request, AheadWork::Step &projection, AheadWork::Step &trial)
{
    Shared &s = shared();
    const AheadChoice &choice = request.choice;
    // The removal of the trial's last rows, begun as the selection opened,
    // ends before this work writes the work tables.
    finishTrialRowsAhead();
    const DesignRows rows = designRowsOf(choice.toolId);
    if (!choice.step.isEmpty()
        && !(projection.done && sameStep(projection.choice, choice, false) && projection.rows == rows)) {
        projection = {};
        const bool ok = CLS_CALCSUII(*request.screen).ZOVFunc_SetSuii(choice.toolId, choice.step, u"SHINKEIYAKU"_s, 0);
        projection = {ok && designRowsOf(choice.toolId) == rows, choice, rows};
    }
    if (s.calledOff)
        return;
    if (!choice.trialMethod.isEmpty() && choice.trialYear > 0
        && !(trial.done && sameStep(trial.choice, choice, true) && trial.rows == rows)) {
        trial = {};
        bool ok = false;
        try {
            ok = CLS_OPTION(*request.screen)
                     .ZOVFunc_SetHaraikataHenko(choice.toolId, choice.trialMethod, choice.trialYear);
        } catch (const std::exception &error) {
            platform::boundary::failedOperation(lcReportsSelection, error, "the payment-change trial ahead failed:");
        }
        trial = {ok && designRowsOf(choice.toolId) == rows, choice, rows};
    }
}

void work()
{
    Shared &s = shared();
    std::unique_lock<std::mutex> hold(s.lock);
    for (;;) {
        while (!s.calledOff && std::chrono::steady_clock::now() < s.due)
            s.changed.wait_until(hold, s.due);
        if (s.calledOff || !s.pending) {
            s.running = false;
            return;
        }
        const Request request = std::move(*s.pending);
        s.pending.reset();
        AheadWork::Step projection = s.done.projection;
        AheadWork::Step trial = s.done.trial;
        hold.unlock();
        try {
            runSteps(request, projection, trial);
        } catch (const std::exception &error) {
            platform::boundary::failedOperation(lcReportsSelection, error, "the report run's work ahead failed:");
        }
        hold.lock();
        s.done.projection = projection;
        s.done.trial = trial;
        if (s.calledOff || !s.pending) {
            s.running = false;
            return;
        }
    }
}

// Stops the thread (after its step under way) and answers what it did.
AheadWork stop()
{
    Shared &s = shared();
    std::unique_lock<std::mutex> hold(s.lock);
    s.calledOff = true;
    s.changed.notify_all();
    std::future<void> thread = std::move(s.thread);
    hold.unlock();
    if (thread.valid())
        thread.get();
    hold.lock();
    AheadWork done = std::move(s.done);
    s.done = {};
    s.pending.reset();
    s.calledOff = false;
    return done;
}

} // namespace

DesignRows designRowsOf(const QString &toolId)
{
    std::shared_ptr<platform::db::Database> work;
    if (!SystemResolver().setKeptDatabase(work, u"WorkTable"_s, QString()))
        return {};
    return readRows(*work, toolId);
}

namespace {

// Whether the design's rows of `toolId` are still `rows`; a read that fails
// counts as changed (the run then makes the step itself).
bool unchanged(const QString &toolId, const DesignRows &rows)
{
    try {
        return designRowsOf(toolId) == rows;
    } catch (const std::exception &error) {
        platform::boundary::failedOperation(lcReportsSelection, error, "the design's rows could not be read:");
        return false;
    }
}

} // namespace

bool AheadWork::projected(const QString &toolId, const QString &step) const
{
    return projection.done && projection.choice.toolId == toolId && projection.choice.step == step
           && unchanged(toolId, projection.rows);
}

bool AheadWork::tried(const QString &toolId, const QString &method, qint16 year) const
{
    return trial.done && trial.choice.toolId == toolId && trial.choice.trialMethod == method
           && trial.choice.trialYear == year && unchanged(toolId, trial.rows);
}

void computeReportAhead(const HosyouScreenState &screen, const AheadChoice &choice)
{
    if (choice.toolId.isEmpty())
        return;
    auto copy = std::make_shared<const HosyouScreenCopy>(screen);
    Shared &s = shared();
    const std::lock_guard<std::mutex> hold(s.lock);
    s.pending = Request{std::move(copy), choice};
    s.due = std::chrono::steady_clock::now() + StartAfter;
    if (!s.running) {
        // A thread that has ended is collected (it ends without waiting
        // for anything) before the next begins.
        if (s.thread.valid())
            s.thread.get();
        try {
            s.thread = std::async(std::launch::async, work);
            s.running = true;
        } catch (const std::exception &error) {
            // No thread to be had: nothing is made ahead, the run makes it all.
            s.pending.reset();
            platform::boundary::failedOperation(lcReportsSelection, error, "the report run's work ahead:");
        }
    }
    s.changed.notify_all();
}

AheadWork takeReportAhead() { return stop(); }

void endReportAhead() { stop(); }

void finishReportAhead()
{
    Shared &s = shared();
    std::unique_lock<std::mutex> hold(s.lock);
    std::future<void> thread = std::move(s.thread);
    hold.unlock();
    if (thread.valid())
        thread.get();
}

} // namespace plenora::reports
