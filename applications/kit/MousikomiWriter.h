#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace platform::excel {
class Application;
}

namespace plenora {

class ApplicationBag;
class HosyouScreenState;

// What the application print control knows of a product's writer: its one
// operation. `objExcel` is the print control's application, `strSaveFileName`
// the name of its open output workbook, `bag` the product's saved entries.
// True when every application sheet was written into the output workbook,
// False otherwise (the writer then has closed its template and quit the
// application, or left the template open when the open failed; an error
// raised while its template is opened reaches the caller).
class MousikomiWriter
{
public:
    virtual ~MousikomiWriter() = default;
    virtual bool ZOVFunc_TransMousikomi(platform::excel::Application &objExcel, const QString &strSaveFileName,
                                        ApplicationBag &bag) = 0;
    // Why the writer would not write `bag`, in the operator's words (an
    // amount longer than the boxes the paper has for it, kit::amountRefusal);
    // empty when it can. ZOVFunc_TransMousikomi refuses such a bag itself
    // (False, logged, nothing handed over) rather than print it wrong; the
    // print control asks first and shows this.
    virtual QString refusal(const ApplicationBag &bag) const
    {
        (void)bag;
        return {};
    }
};

// What a writer may read at writing time besides its bag: the coverage
// screen's first-premium credit-card box "初回クレジットカード払い" (ticked: true).
struct WriterContext
{
    std::function<bool()> creditCard;
    // The coverage screen itself, for the confirmation sheets' check items
    // (null when there is none).
    const HosyouScreenState *screen = nullptr;
};

using MousikomiWriterFactory = std::function<std::unique_ptr<MousikomiWriter>(const WriterContext &)>;

} // namespace plenora
