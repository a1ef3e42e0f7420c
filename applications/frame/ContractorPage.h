#pragma once

#include "applications/kit/PaperPicture.h"

#include "platform/ui/ControlTable.h"

#include <QStringList>

#include <span>

// Page 1 of every application form, beside the shared company-use page
// (applications/blocks/CompanyUsePage.h): the contractor, the contractor's
// parent or guardian and the insured. Its controls are the frame's
// (ApplicationForm::Controls, built from the frame's control table, in which
// these rows stand between the spine's); its behaviour (restore, save, the
// relationship rule, the values taken from the design, the address copy) is
// ApplicationForm's own, in ApplicationForm_ContractorPage.cpp, which holds
// these tables too.
namespace plenora::contractor {

// Page 1's rows of the frame's control table, on Frame1(0), with their tab indexes.
std::span<const platform::ui::ControlSpec> controlRows();
// The printed page 1 behind its boxes.
std::span<const kit::PrintedText> paper();
// The entries of the contractor's relationship list (cbKankei), the empty one first.
QStringList relationships();

} // namespace plenora::contractor
