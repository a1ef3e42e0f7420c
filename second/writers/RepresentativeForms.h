#pragma once

#include "second/core/QuorinBags.h"

#include <QString>

namespace platform::excel {
class Application;
}

// The representative-application forms of the six kinds: each kind's
// template, main sheet and row tables, written by one run.
//
// A run opens the kind's template in the caller's application, writes the
// main sheet (the product body, the company-use block, the base dates) and
// the contractor's copy "保険契約者控" (the same body, the contractor's names,
// the base dates), protects both with the workbook password and copies them
// after sheets 1 and 2 of the output workbook `bookName`, then closes the
// template unsaved. A failed fill or copy closes the template and quits the
// application (False); a template folder that does not resolve answers False
// with the application untouched; an error while the template is opened
// reaches the caller.
namespace quorin {

// The template file and main sheet of a kind's form, as the writers name them.
struct FormNames
{
    QString templateFile;
    QString mainSheet;
};
FormNames formNames(const CLS_MOUSIKOMICTHENSYU &);
FormNames formNames(const CLS_MOUSIKOMI09BHENSYU &);
FormNames formNames(const CLS_MOUSIKOMIWLM09AHENSYU &);
FormNames formNames(const CLS_MOUSIKOMIWLM12HENSYU &);
FormNames formNames(const CLS_MOUSIKOMIDIHENSYU &);
FormNames formNames(const CLS_MOUSIKOMI0CVHENSYU &);

// The refusal of the first amount of the kind's form that is longer than its
// boxes (plenora::kit::refusalOf on the paper "代表申込書"): 0CV's sums and
// premiums and DI's advance premium, which writeForm would otherwise have to
// cut; empty when they fit. writeForm refuses such a bag (False, logged).
// Instantiated for the six bags.
template <class Bag>
QString formRefusal(const Bag &bag);

bool writeForm(platform::excel::Application &excel, const QString &bookName, const CLS_MOUSIKOMICTHENSYU &bag);
bool writeForm(platform::excel::Application &excel, const QString &bookName, const CLS_MOUSIKOMI09BHENSYU &bag);
bool writeForm(platform::excel::Application &excel, const QString &bookName, const CLS_MOUSIKOMIWLM09AHENSYU &bag);
bool writeForm(platform::excel::Application &excel, const QString &bookName, const CLS_MOUSIKOMIWLM12HENSYU &bag);
bool writeForm(platform::excel::Application &excel, const QString &bookName, const CLS_MOUSIKOMIDIHENSYU &bag);
bool writeForm(platform::excel::Application &excel, const QString &bookName, const CLS_MOUSIKOMI0CVHENSYU &bag);

} // namespace quorin
