#pragma once

// The fields of a page's field table that the page's code drives, written
// once as an X-list of `X(Type, name)` (Type a control class of
// platform::ui, name the field's control), give both the page's Controls
// struct its members and the page its FieldSlot rows
// (applications/blocks/PageFieldControls.h), so that a driven field's name
// is typed once:
//
//   #define PLENORA_09B_DRIVEN(X) X(CheckBox, chkContract01TypeChk) X(TextBox, txtContract01payMon)
//   struct Controls { PLENORA_09B_DRIVEN(PLENORA_FIELD_MEMBER) };
//
//   using FieldOwner = frmMousikomi_IRyouB::Controls;
//   const application::FieldSlot ContractSlots[] = {PLENORA_09B_DRIVEN(PLENORA_FIELD_SLOT)};

// The Controls struct's member of a driven field.
#define PLENORA_FIELD_MEMBER(Type, name) platform::ui::Type *name = nullptr;
// The FieldSlot row of a driven field, into the member of `FieldOwner`.
#define PLENORA_FIELD_SLOT(Type, name) {u"" #name, platform::ui::slot<&FieldOwner::name>},
