#pragma once

#include "applications/kit/MousikomiWriter.h"

#include "plan/design/HosyouForms.h"
#include "calc/screenstate/HosyouScreenState.h"

#include "shell/ProductCatalogue.h"

#include "platform/ui/Forms.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace plenora {

class CLS_TORIHO;

namespace detail {
// What registerApplicationForm registers for a row, without the form's type.
void registerApplicationRow(const catalogue::Product &row, HosyouForms::Show show,
                            std::function<void(std::shared_ptr<CLS_TORIHO>)> handBack, MousikomiWriterFactory writer);
} // namespace detail

// Registers the application form `Form` of one product catalogue row with the
// main program, as the row says: when the row's door opens the form, the
// coverage screen's door shows the one instance of `Form` modally over the
// screen, whose credit-card box the form reads; leaving the coverage screen
// empties the row's slot ("g_Hensyu_DI"); when the row has a handling report,
// the report is handed back to the form under the row's name; the print
// control writes the product with `writer`. A row without a form or a slot,
// or a name that the hand-back or the print control refuses, is recorded as
// a problem that checkApplicationRegistrations() reports.
//
//   registerApplicationForm<frmMousikomi_DI>(catalogue::DisabilityTerm, diWriterFactory());
template <class Form>
void registerApplicationForm(const catalogue::Product &row, MousikomiWriterFactory writer)
{
    detail::registerApplicationRow(
        row,
        [](QWidget *owner) {
            auto &form = platform::ui::Forms::instance<Form>();
            form.setScreen(dynamic_cast<const HosyouScreenState *>(owner));
            if (owner && form.parentWidget() != owner)
                form.setParent(owner, form.windowFlags());
            form.showModal();
        },
        [](std::shared_ptr<CLS_TORIHO> report) { platform::ui::Forms::instance<Form>().setToriho(std::move(report)); },
        std::move(writer));
}

// What is wrong with the registrations against the catalogue, one line per
// problem ("生活障害保障型定期保険: …"): the problems recorded while
// registering, and every catalogue row with an application form whose door
// (when the row's door opens it), slot, hand-back (when the row has a
// handling report) or writer (when the row has a print-control row) is not
// registered. Empty when all is well.
QStringList applicationRegistrationProblems();

// Checks the registrations at the program's start: with a problem, a critical
// message box (title "登録エラー") lists them and the answer is false, and the
// program does not start; true otherwise.
bool checkApplicationRegistrations();

// Forgets the problems recorded while registering (for tests).
void resetApplicationRegistrationProblems();

} // namespace plenora
