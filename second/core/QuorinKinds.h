#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace platform::excel {
class Application;
}

namespace quorin {

class RepresentativeBag;

// The writer of one kind's representative application: builds its data bag
// from the hand-over or from the saved entries, saves it, and fills the
// template. Each operation answers False on failure (logged); setInitInfo and
// getIniFile replace `bag` by the new bag in every case (partly filled, or
// default, after a failure). setInitInfo throws EntryRefused for a hand-over
// value the form cannot carry, setIniFile for an entry the hand-over file
// cannot carry and EntriesNotSaved when the entries' own file cannot be
// written, for the caller to show its message.
class RepresentativeWriter
{
public:
    virtual ~RepresentativeWriter() = default;
    virtual bool setInitInfo(std::shared_ptr<RepresentativeBag> &bag) = 0;
    virtual bool getIniFile(std::shared_ptr<RepresentativeBag> &bag) = 0;
    virtual bool setIniFile(std::shared_ptr<RepresentativeBag> &bag) = 0;
    virtual bool ZOVFunc_TransMousikomi(platform::excel::Application &excel, const QString &bookName,
                                        const RepresentativeBag &bag) = 0;
    // Why the writer would not write `bag`, in the operator's words (an
    // amount longer than the boxes of the form, plenora::kit::amountRefusal);
    // empty when it can. ZOVFunc_TransMousikomi refuses such a bag itself
    // (False, logged) rather than print it cut.
    virtual QString refusal(const RepresentativeBag &bag) const
    {
        (void)bag;
        return {};
    }
};

// The product screen of a kind, shown modally without an owner. Its load
// takes the program-wide bag and runs the event loop (F_EmulateModal); its
// close saves and ends the process, so a real screen never returns.
class ProductScreen
{
public:
    virtual ~ProductScreen() = default;
    virtual void showModal() = 0;
};

// The batch insured-application writer of a kind: one application per
// insured of the group design `mktNo`, saved with `bookPassword`, sheets
// protected with `sheetPassword`, the insured's copy when `bHikae`.
class BatchApplicationWriter
{
public:
    virtual ~BatchApplicationWriter() = default;
    virtual bool TransMoshikomishoShutsuryoku(const QString &mktNo, const QString &bookPassword,
                                              const QString &sheetPassword, bool bHikae) = 0;
};

// The kinds of the second program and what each one starts. The libraries
// of the writers, screens and batch writers fill it through their register
// functions (called by the program's main and by tests); the start-up looks
// the kind code up here.
class QuorinKinds
{
public:
    using WriterFactory = std::function<std::unique_ptr<RepresentativeWriter>()>;
    using ScreenFactory = std::function<std::unique_ptr<ProductScreen>()>;
    using BatchFactory = std::function<std::unique_ptr<BatchApplicationWriter>()>;

    struct Entry
    {
        WriterFactory writer;
        ScreenFactory screen;
        BatchFactory batch;
    };

    // The accepted kind codes, compared exactly: WT2, WS2, WV2, WU1, CS3,
    // DI2, TF1.
    static const QStringList &codes();
    static bool isKind(const QString &code);

    // Registers (or replaces) the parts of one kind. A null factory leaves
    // the part registered before.
    static void registerKind(const QString &code, WriterFactory writer, ScreenFactory screen = {},
                             BatchFactory batch = {});

    // The parts of `code`; nullptr when nothing is registered for it.
    static const Entry *find(const QString &code);

    // Forgets every registration (for tests).
    static void clear();
};

} // namespace quorin
