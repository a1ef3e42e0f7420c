/*
 * Builds the representative workbook and the batch applications, and checks beforehand whether the
 * amounts fit the form. The registry entry of the kind supplies the writer for each. For the
 * representative workbook, makeWorkFile runs a callback that adds the chosen application and
 * confirmation sheets in turn and stops at the first failure. The batch writer is called directly
 * with the hand-over's design number and the passwords. The session supplies the output folder
 * and, unless the caller passes its own entries, the bag.
 */
#include "second/output/DaihyoWorkbook.h"

#include "second/core/CLS_MOUSIKOMI0CVHENSYU.h"
#include "second/core/CLS_MOUSIKOMICTHENSYU.h"
#include "second/core/CLS_MOUSIKOMIDIHENSYU.h"
#include "second/core/CLS_MOUSIKOMIWLM12HENSYU.h"
#include "second/core/QuorinKinds.h"
#include "second/core/QuorinSession.h"
#include "second/output/CLS_KAKUNINNSYO.h"
#include "second/output/OutputLog.h"

#include "writers/kit/WorkFile.h"

#include "platform/boundary/FailedOperation.h"
#include "platform/excel/Application.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/Worksheet.h"
#include "platform/settings/Settings.h"

#include <memory>
#include <utility>
#include <vector>

namespace quorin {

namespace {

// An amount as text, with the number of characters its box can show.
struct Limit
{
    QString text;
    int characters;
};

// Reads the listed getters from the bag if it is of the class Bag. A null bag or one of another
// class gives an empty list, so no length is refused for it.
template <class Bag>
std::vector<Limit> limitsOf(const RepresentativeBag *bag,
                            std::initializer_list<std::pair<QString (Bag::*)() const, int>> fields)
{
    std::vector<Limit> limits;
    if (const auto *typed = dynamic_cast<const Bag *>(bag))
        for (const auto &[getter, count] : fields)
            limits.push_back({(typed->*getter)(), count});
    return limits;
}

} // namespace

QString daihyoWorkFile() { return session().g_OtherPath + QStringLiteral("/代表申込書.xlsx"); }

QString ikkatsuWorkFile(bool hikae)
{
    return session().g_OtherPath + (hikae ? QStringLiteral("/一括申込書控.xlsx") : QStringLiteral("/一括申込書.xlsx"));
}

QString amountDigitsRefusal(const QString &kind, const RepresentativeBag *bag)
{
    using DI = CLS_MOUSIKOMIDIHENSYU;
    using CT = CLS_MOUSIKOMICTHENSYU;
    using WLM12 = CLS_MOUSIKOMIWLM12HENSYU;
    using ZeroCv = CLS_MOUSIKOMI0CVHENSYU;
    // Stays empty for a kind not named below, which is then judged by its writer alone.
    std::vector<Limit> limits;
    if (kind == QLatin1String("DI2"))
        limits = limitsOf<DI>(bag, {{&DI::contract01payMon, 7}});
    else if (kind == QLatin1String("CS3"))
        limits = limitsOf<CT>(bag, {{&CT::contract01payMon, 2}, {&CT::contract02payMon, 2}});
    else if (kind == QLatin1String("WV2"))
        limits = limitsOf<WLM12>(
            bag, {{&WLM12::contract01payMon, 2}, {&WLM12::contract02payMon, 2}, {&WLM12::contract05payMon, 3}});
    else if (kind == QLatin1String("TF1"))
        limits = limitsOf<ZeroCv>(bag, {{&ZeroCv::contract01payMon, 4}, {&ZeroCv::contract02payMon, 3}});
    // Counts characters of the text, not the value, so a separator would count too. For DI2 a text
    // of 7 characters passes and one of 8 is refused; the first text that is too long ends the
    // check.
    for (const Limit &l : limits)
        if (l.text.size() > l.characters)
            return QStringLiteral(
                "合算保険金額が代表申込書表示可能桁数を超えています。\n代表申込書はハンド申込書を使用してください。");
    // The amounts the form itself cannot hold (0CV's premiums, DI's advance
    // premium), named by the writer that refuses them.
    const QuorinKinds::Entry *entry = bag ? QuorinKinds::find(kind) : nullptr;
    // This writer is made only to be asked for its refusal and is dropped on return; the build
    // makes its own.
    const std::unique_ptr<RepresentativeWriter> writer = entry && entry->writer ? entry->writer() : nullptr;
    return writer ? writer->refusal(*bag) : QString();
}

bool ChkAmountDigits(const QString &kind, const RepresentativeBag *bag)
{
    return amountDigitsRefusal(kind, bag).isEmpty();
}

bool MakeDaihyoWorkbook(const QString &kind, const DaihyoChoice &choice)
{
    // The copied pointer keeps the bag alive through the build, even if the session's bag is
    // replaced meanwhile.
    const std::shared_ptr<RepresentativeBag> bag = session().g_Bag;
    if (!bag) {
        qCWarning(lcQuorinOutput) << "no entries for" << kind;
        return false;
    }
    return MakeDaihyoWorkbook(kind, choice, *bag);
}

bool MakeDaihyoWorkbook(const QString &kind, const DaihyoChoice &choice, const RepresentativeBag &entries)
{
    const QuorinKinds::Entry *entry = QuorinKinds::find(kind);
    // A registered writer is needed only when the application itself is chosen; the confirmation
    // sheets can be built without one.
    if (choice.mousikomi && !(entry && entry->writer)) {
        qCWarning(lcQuorinOutput) << "no representative writer for" << kind;
        return false;
    }
    return plenora::kit::makeWorkFile(
        daihyoWorkFile(), "the representative workbook", [&](platform::excel::Application &app, const QString &name) {
            // The order of the steps is the order of the sheets, as each confirmation goes after
            // the last sheet. Once ok is false the remaining steps are skipped, and the answer
            // tells makeWorkFile that the build failed.
            bool ok = true;
            // The check before makeWorkFile guarantees that entry and its writer factory exist
            // here.
            if (choice.mousikomi)
                ok = entry->writer()->ZOVFunc_TransMousikomi(app, name, entries);
            if (ok && choice.ikou)
                ok = CLS_KAKUNINNSYO_IKOU().MakeExcelIkou(app, entries, kind, name, choice.under70);
            if (ok && choice.zeimu)
                ok = CLS_KAKUNINNSYO_ZEIMU().MakeExcelZeimu(app, entries, name);
            return ok;
        });
}

bool MakeIkkatsuWorkbook(const QString &kind, bool hikae)
{
    // Covers the factory as well as the writer, so an exception from either becomes a logged
    // failure.
    try {
        const QuorinKinds::Entry *entry = QuorinKinds::find(kind);
        if (!entry || !entry->batch)
            return false;
        const auto writer = entry->batch();
        // Without a hand-over the batch writer receives an empty design number. A factory that
        // returns null gives False.
        const auto &handOver = session().g_GetFromIni;
        return writer
               && writer->TransMoshikomishoShutsuryoku(handOver ? handOver->keyMktNo : QString(),
                                                       platform::settings::workbookPassword(),
                                                       platform::settings::sheetPassword(), hikae);
    } catch (const std::exception &e) {
        return platform::boundary::failedOperation(lcQuorinOutput, e, "the batch applications were not written:");
    }
}

} // namespace quorin
