#pragma once

#include "applications/blocks/BlocksAndBindings.h"

#include <QString>

#include <optional>

namespace platform::ui {
class CheckBox;
class ComboBox;
class TextBox;
} // namespace platform::ui

namespace plenora {

class CLS_HOSYOU_INFO;

// The page-2 blocks of the main program's application forms that read the
// coverage screen's design record (CLS_HOSYOU_INFO) and its program-wide
// values; the shared blocks and bindings themselves are
// applications/blocks/BlocksAndBindings.h.
namespace application {

// Sets both lists from the design's payment label; a label outside the table
// leaves them as they stand. "一時払" selects the frequency 一時払 and the empty
// route where the frequency list offers it, else it too leaves both lists.
void initPaymentLists(const CLS_HOSYOU_INFO &info, platform::ui::ComboBox *term, platform::ui::ComboBox *route);

// The death-benefit beneficiary of a medical application whose main
// contract is paid for life is named only with a whole-life rider
// (`lifeRider`) in rider row 1 or 2, which brings a death benefit: the list
// is locked without it, open otherwise (and without a design). The payment
// period is compared trimmed or as it stands (`trimmedPayment`), the riders
// after F_ChgKakko.
void lockBeneficiaryOfLifePayment(platform::ui::ComboBox *list, const CLS_HOSYOU_INFO *info, const QString &lifeRider,
                                  bool trimmedPayment);

// The premiums of the design: with advance payments planned (a count above
// 0) the total is the first payment and the advance box the regular premium,
// otherwise the total is the regular premium and the advance box the advance
// sum; the count as the design has it. A form that shows no advance payment
// without a count (`emptyWithoutAdvance`) leaves the count and the advance box
// empty then. False (boxes unchanged) for a count that is no number.
bool initPremiums(const CLS_HOSYOU_INFO &info, platform::ui::TextBox *total, platform::ui::TextBox *count,
                  platform::ui::TextBox *advance, bool emptyWithoutAdvance = false);

// The kata code of the design's main row: the main product's code from the
// product list of the program's channel and the design's group, then the
// kata's code from the product's own table ("0" when it has none). Nullopt
// when the product list cannot be read.
std::optional<QString> mainKataCode(const CLS_HOSYOU_INFO &info);

} // namespace application
} // namespace plenora
