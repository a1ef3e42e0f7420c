#pragma once

#include "applications/common/ApplicationBag.h"
#include "applications/common/RecordProperty.h"
#include "applications/gan/CLS_MOUSIKOMIGANKOKUTI.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <span>

namespace plenora {

// The properties in the order of the record (after its three records cTor,
// cMkkh and cMkh).
#define PLENORA_CLS_MOUSIKOMIHENSYUGAN_PROPERTIES(INTEGER, TEXT)                                                       \
    TEXT(maegarahoukenryo, Maegarahoukenryo)                                                                           \
    TEXT(maegarahoukenkai, Maegarahoukenkai)                                                                           \
    TEXT(koukeihoukenryo, Koukeihoukenryo)                                                                             \
    INTEGER(tuikachk, Tuikachk)                                                                                        \
    TEXT(kannyuinkyuuhukingaku, Kannyuinkyuuhukingaku)                                                                 \
    TEXT(kihonkyuuhukingaku, Kihonkyuuhukingaku)                                                                       \
    INTEGER(keiyakubichk, Keiyakubichk)                                                                                \
    INTEGER(siharaikeirouchk, Siharaikeirouchk)                                                                        \
    INTEGER(siharaihouhouchk, Siharaihouhouchk)                                                                        \
    TEXT(tairiseikyuuzokugara, Tairiseikyuuzokugara)                                                                   \
    TEXT(tairiseikyuunm, Tairiseikyuunm)                                                                               \
    TEXT(tairiseikyuunmgana, Tairiseikyuunmgana)                                                                       \
    INTEGER(tairiseikyuuchk, Tairiseikyuuchk)

// The data bag of one application for ガン治療保険 (plan code CT): the common
// data in cMkh(), the handling report in cTor(), the health declaration in
// cMkkh() (created with the bag, never filled), and the product's page-2
// fields: the premiums, the 先進医療 rider tick (tuikachk), the benefit
// amounts of the main product and of the ガン入院給付特約, the contract-date
// tick, the payment route and frequency, and the designated proxy claimant
// (tairiseikyuuchk 1 付加する, 2 付加しない, 0 neither). A plain record.
class CLS_MOUSIKOMIHENSYUGAN : public ApplicationBag
{
#define PLENORA_X_INTEGER PLENORA_RECORD_INTEGER
#define PLENORA_X_TEXT PLENORA_RECORD_TEXT
    PLENORA_CLS_MOUSIKOMIHENSYUGAN_PROPERTIES(PLENORA_X_INTEGER, PLENORA_X_TEXT)
#undef PLENORA_X_INTEGER
#undef PLENORA_X_TEXT

public:
    CLS_MOUSIKOMIHENSYUGAN();
    ~CLS_MOUSIKOMIHENSYUGAN() override;

    // The health declaration; never null.
    const std::shared_ptr<CLS_MOUSIKOMIGANKOKUTI> &cMkkh() const { return m_cMkkh; }
    // Shares `declaration` (null: a new, empty one).
    void setCMkkh(std::shared_ptr<CLS_MOUSIKOMIGANKOKUTI> declaration);

    // The 13 value properties in the bag's order.
    static constexpr int PropertyCount = 13;
    static std::span<const RecordProperty<CLS_MOUSIKOMIHENSYUGAN>> properties();

private:
    std::shared_ptr<CLS_MOUSIKOMIGANKOKUTI> m_cMkkh;
};

} // namespace plenora
