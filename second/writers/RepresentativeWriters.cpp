/*
 * Serves six bag classes through one RepresentativeWriter interface: a template holds the
 * behaviour, and each instantiation adds a bag class and its Init function. Bags travel as
 * RepresentativeBag and are cast back to their own class before being saved, checked or written.
 * The writer doesn't store its kind; logging and saved entries read session().g_Kind at the moment
 * of the call, so the session must already stand on the started kind.
 */
#include "second/writers/RepresentativeWriters.h"

#include "second/writers/InitialEntries.h"
#include "second/writers/RepresentativeForms.h"
#include "second/writers/RepresentativeEntries.h"

#include "second/core/QuorinError.h"
#include "second/core/QuorinSession.h"
#include "second/writers/WritersLog.h"

#include "platform/boundary/FailedOperation.h"

namespace quorin {

namespace {

// One writer per kind: the bag class and its initial entries are the table;
// everything else is this frame.
template <class Bag, void (*Init)(Bag &)>
class RepresentativeWriterOf final : public RepresentativeWriter
{
public:
    bool setInitInfo(std::shared_ptr<RepresentativeBag> &bag) override
    {
        auto fresh = std::make_shared<Bag>();
        // Assigned before Init runs, so the caller holds the bag even when Init throws; both
        // pointers share the object being filled.
        bag = fresh;
        try {
            Init(*fresh);
            return true;
        } catch (const EntryRefused &) {
            // A refused entry reaches the caller as an exception, unlike the failures below, which
            // end as a logged False.
            throw;
        } catch (const std::exception &e) {
            return platform::boundary::failedOperation(lcQuorinWriters, e, "the entries of", session().g_Kind,
                                                       "did not start:");
        }
    }

    bool getIniFile(std::shared_ptr<RepresentativeBag> &bag) override
    {
        try {
            return restoreEntries<Bag>(bag, session().g_Kind);
        } catch (const std::exception &e) {
            platform::boundary::failedOperation(lcQuorinWriters, e, "the entries of", session().g_Kind,
                                                "were not restored:");
            // Drops whatever restoreEntries had put into the bag before it threw. Init isn't run
            // on the replacement.
            bag = std::make_shared<Bag>();
            return false;
        }
    }

    bool setIniFile(std::shared_ptr<RepresentativeBag> &bag) override
    {
        // The cast gives null for an empty pointer as well as for another kind's bag, so one test
        // covers both.
        const auto typed = std::dynamic_pointer_cast<Bag>(bag);
        if (!typed) {
            qCWarning(lcQuorinWriters) << "no bag of kind" << session().g_Kind << "to save";
            return false;
        }
        try {
            return saveEntries(*typed, session().g_Kind);
        } catch (const EntryRefused &) {
            throw;
        } catch (const std::exception &e) {
            return platform::boundary::failedOperation(lcQuorinWriters, e, "the entries of", session().g_Kind,
                                                       "were not saved:");
        }
    }

    bool ZOVFunc_TransMousikomi(platform::excel::Application &excel, const QString &bookName,
                                const RepresentativeBag &bag) override
    {
        const auto *typed = dynamic_cast<const Bag *>(&bag);
        if (!typed) {
            qCWarning(lcQuorinWriters) << "the writer of" << session().g_Kind << "was handed another kind's entries";
            return false;
        }
        return writeForm(excel, bookName, *typed);
    }

    QString refusal(const RepresentativeBag &bag) const override
    {
        const auto *typed = dynamic_cast<const Bag *>(&bag);
        // Another kind's bag gives the same empty text as one that fits; ZOVFunc_TransMousikomi is
        // where the mismatch answers False.
        return typed ? formRefusal(*typed) : QString();
    }
};

} // namespace

std::unique_ptr<RepresentativeWriter> makeRepresentativeWriter(const QString &kind)
{
    if (kind == QLatin1String("CS3"))
        return std::make_unique<RepresentativeWriterOf<CLS_MOUSIKOMICTHENSYU, &initCT>>();
    if (kind == QLatin1String("WU1"))
        return std::make_unique<RepresentativeWriterOf<CLS_MOUSIKOMI09BHENSYU, &init09B>>();
    // Two codes share one writer class; their saved entries are still told apart by the g_Kind
    // passed to saveEntries and restoreEntries.
    if (kind == QLatin1String("WT2") || kind == QLatin1String("WS2"))
        return std::make_unique<RepresentativeWriterOf<CLS_MOUSIKOMIWLM09AHENSYU, &initWLM09A>>();
    if (kind == QLatin1String("WV2"))
        return std::make_unique<RepresentativeWriterOf<CLS_MOUSIKOMIWLM12HENSYU, &initWLM12>>();
    if (kind == QLatin1String("DI2"))
        return std::make_unique<RepresentativeWriterOf<CLS_MOUSIKOMIDIHENSYU, &initDI>>();
    if (kind == QLatin1String("TF1"))
        return std::make_unique<RepresentativeWriterOf<CLS_MOUSIKOMI0CVHENSYU, &init0CV>>();
    return nullptr;
}

void registerRepresentativeWriters()
{
    // The factory captures the code by value because it can run after the loop's reference has
    // ended; each call builds a new writer.
    for (const QString &kind : QuorinKinds::codes())
        QuorinKinds::registerKind(kind, [kind] { return makeRepresentativeWriter(kind); });
}

} // namespace quorin
