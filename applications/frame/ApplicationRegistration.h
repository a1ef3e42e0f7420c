#pragma once

#include "applications/common/HensyuSlots.h"
#include "applications/kit/MousikomiWriter.h"
#include "applications/printctrl/MousikomiWorkbook.h"
#include "applications/toriho/TorihoHandBack.h"

#include "plan/design/HosyouForms.h"
#include "plan/screenstate/HosyouScreenState.h"

#include "platform/ui/Forms.h"

#include <QString>

namespace plenora {

// Registers what the program hands back to an application form `Form`, which
// no door need open (a dormant form): leaving the coverage screen empties the
// product's slot `slot` ("g_Hensyu_ITP"); the handling report hands its report
// back to the form under `productName`; the print control writes the product
// with `writer` under the same name.
template <class Form>
void registerApplicationHandBacks(const QString &slot, const QString &productName, MousikomiWriterFactory writer)
{
    HosyouForms::registerSavedEntries(slot, [slot] {
        if (std::shared_ptr<ApplicationBag> *saved = hensyuSlots().find(slot))
            saved->reset();
    });
    TorihoHandBack::registerForm(productName, [](std::shared_ptr<CLS_TORIHO> report) {
        platform::ui::Forms::instance<Form>().setToriho(std::move(report));
    });
    MousikomiWriters::registerWriter(productName, std::move(writer));
}

// Registers an application form with the main program: the coverage screen's
// door `formName` ("frmMousikomi_DI") shows the one instance of `Form` modally
// over the screen, whose credit-card box the form reads; the rest as
// registerApplicationHandBacks.
template <class Form>
void registerApplicationForm(const QString &formName, const QString &slot, const QString &productName,
                             MousikomiWriterFactory writer)
{
    HosyouForms::registerForm(formName, [](QWidget *owner) {
        auto &form = platform::ui::Forms::instance<Form>();
        form.setScreen(dynamic_cast<const HosyouScreenState *>(owner));
        if (owner && form.parentWidget() != owner)
            form.setParent(owner, form.windowFlags());
        form.showModal();
    });
    registerApplicationHandBacks<Form>(slot, productName, std::move(writer));
}

} // namespace plenora
