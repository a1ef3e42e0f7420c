/*
 * Enters application forms into the registries of screens, saved entries, report hand-backs and
 * writers as their catalogue rows say, and later compares those registries with the catalogue. A
 * problem does not fail the registering call: it goes into one program-wide list, which the start
 * check joins with what it finds missing. Registration therefore has to be finished before
 * checkApplicationRegistrations() runs.
 */
#include "applications/frame/ApplicationRegistration.h"

#include "applications/common/HensyuSlots.h"
#include "applications/frame/FrameLog.h"
#include "applications/printctrl/MousikomiWorkbook.h"
#include "applications/toriho/TorihoHandBack.h"

#include "platform/ui/MessageBox.h"

namespace plenora {

namespace {

// Built on first use, so a registration that runs during static initialisation already finds the
// list.
QStringList &recordedProblems()
{
    static QStringList problems;
    return problems;
}

void record(const catalogue::Product &row, const QString &what)
{
    recordedProblems() << row.name.toString() + QStringLiteral(": ") + what;
}

} // namespace

namespace detail {

void registerApplicationRow(const catalogue::Product &row, HosyouForms::Show show,
                            std::function<void(std::shared_ptr<CLS_TORIHO>)> handBack, MousikomiWriterFactory writer)
{
    // Compares addresses, not names: a copy of a catalogue row is refused like an unknown product,
    // before anything is registered for it.
    if (catalogue::find(row.name) != &row) {
        record(row, QStringLiteral("商品一覧にない商品の申込書が登録されました"));
        return;
    }
    if (row.form.isEmpty()) {
        record(row, QStringLiteral("商品一覧で申込書画面のない商品の申込書が登録されました"));
        return;
    }
    // Another kind of door only drops `show`; the slot, hand-back and writer below are still
    // registered.
    if (row.door == catalogue::ApplicationDoor::OpensForm)
        HosyouForms::registerForm(row.form.toString(), std::move(show));
    if (row.slot.isEmpty()) {
        record(row, QStringLiteral("商品一覧に申込内容の保存先がありません"));
    } else {
        const QString slot = row.slot.toString();
        // The slot is looked up by name at each call, so no pointer into the slots is kept. The
        // reset gives up only the slot's share of the bag.
        HosyouForms::registerSavedEntries(slot, [slot] {
            if (std::shared_ptr<ApplicationBag> *saved = hensyuSlots().find(slot))
                saved->reset();
        });
    }
    if (row.handlingReport && !TorihoHandBack::registerForm(row.name.toString(), std::move(handBack)))
        record(row, QStringLiteral("取扱者報告書の戻り先が登録できません"));
    // With a print row but no slot, no writer is registered and nothing is added here, since the
    // missing slot was recorded above.
    if (row.printRow == 0)
        record(row, QStringLiteral("商品一覧に申込書印刷の行がありません"));
    else if (!row.slot.isEmpty() && !MousikomiWriters::registerWriter(row.name.toString(), std::move(writer)))
        record(row, QStringLiteral("申込書の出力が登録できません"));
}

} // namespace detail

QStringList applicationRegistrationProblems()
{
    // Works on a copy, so the gaps found below do not pile up in the recorded list when this is
    // called again.
    QStringList problems = recordedProblems();
    for (const catalogue::Product *row : catalogue::rows()) {
        if (row->form.isEmpty())
            continue;
        const auto missing = [&](const QString &what) {
            problems << row->name.toString() + QStringLiteral(": ") + what + QStringLiteral("が登録されていません");
        };
        if (row->door == catalogue::ApplicationDoor::OpensForm && !HosyouForms::isRegistered(row->form.toString()))
            missing(QStringLiteral("申込書画面 ") + row->form.toString());
        if (!row->slot.isEmpty() && !HosyouForms::hasSavedEntries(row->slot.toString()))
            missing(QStringLiteral("申込内容の保存先 ") + row->slot.toString());
        if (row->handlingReport && !TorihoHandBack::isRegistered(row->name.toString()))
            missing(QStringLiteral("取扱者報告書の戻り先"));
        if (row->printRow > 0 && !row->slot.isEmpty() && !MousikomiWriters::isRegistered(row->name.toString()))
            missing(QStringLiteral("申込書の出力"));
    }
    // The same row registered twice records the same line twice; one is shown.
    problems.removeDuplicates();
    return problems;
}

bool checkApplicationRegistrations()
{
    const QStringList problems = applicationRegistrationProblems();
    if (problems.isEmpty())
        return true;
    qCWarning(lcApplicationsFrame) << "the application forms do not match the product catalogue:" << problems;
    platform::ui::msgBox(QStringLiteral("起動できません。") + u'\n'
                             + QStringLiteral("申込書の登録が商品一覧と合っていません。") + u'\n'
                             + problems.join(u'\n'),
                         platform::ui::MsgButtons::OK, platform::ui::MsgIcon::Critical, QStringLiteral("登録エラー"));
    return false;
}

void resetApplicationRegistrationProblems() { recordedProblems().clear(); }

} // namespace plenora
