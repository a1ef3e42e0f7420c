#pragma once

#include "shell/ProductNames.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// The product catalogue: one row per main product of the coverage screen's
// product lists, holding everything that joins the product to the program —
// the list it stands in, its plan code, the application form that takes its
// application and whether the coverage screen's "申込書作成" opens it, the
// slot of its saved application entries, whether the handling report hands
// its report back under its name, and its row of the application print
// control. Every list of products elsewhere (the product lists, the doors,
// the print control's writer table, the handling report's names, the saved
// entries' slots, the plan codes) is derived from these rows, and the forms
// register by row:
//
//   registerApplicationForm<frmMousikomi_DI>(catalogue::DisabilityTerm, diWriterFactory());
//   const catalogue::Product *row = catalogue::find(ui.cbHokenSyu(0)->text());
//
// Adding a product is one row here (and one in rows()), its folder and its
// registerXxx() call (docs/application-frame.md).
namespace plenora::catalogue {

// The product list of the coverage screen that offers the product.
enum class ProductList { ThirdSector, Life };

// What "申込書作成" does for a design whose main product is the row's.
enum class ApplicationDoor {
    // Nothing: the product takes no application on this system.
    None,
    // Opens the row's application form.
    OpensForm,
    // Shows the message "未対応申込書" (the form may exist and still take its
    // entries when another door opens it).
    NotSupported,
};

struct Product
{
    // The display name, compared exactly.
    QStringView name;
    ProductList list;
    // The plan code the sheets print ("DI"); empty where they print none.
    QStringView planCode;
    // The application form's name ("frmMousikomi_DI"); empty: none.
    QStringView form;
    ApplicationDoor door;
    // The saved application entries' slot ("g_Hensyu_DI"); empty: none. The
    // print control hands the slot's bag to the product's writer, so a row
    // has a writer exactly when it has a slot and a print-control row.
    QStringView slot;
    // The handling report hands its report back to the form under the name.
    bool handlingReport;
    // The row of the application print control's table (1 …); 0: none.
    int printRow;
};

// clang-format off
inline constexpr Product CancerIncome{products::CancerIncome, ProductList::ThirdSector, u"CIS",
    u"frmMousikomi_CIS", ApplicationDoor::OpensForm, u"g_Hensyu_CIS", true, 1};
inline constexpr Product CancerTreatment{products::CancerTreatment, ProductList::ThirdSector, u"CT",
    u"frmMousikomi_Gan", ApplicationDoor::OpensForm, u"g_Hensyu_CT", true, 2};
inline constexpr Product MedicalWholeLife09Cv{products::MedicalWholeLife09Cv, ProductList::ThirdSector, u"09A1",
    u"frmMousikomi_IRyouA1", ApplicationDoor::OpensForm, u"g_Hensyu_09A1", true, 3};
inline constexpr Product MedicalWholeLife09NoCv{products::MedicalWholeLife09NoCv, ProductList::ThirdSector, u"09A2",
    u"frmMousikomi_IRyouA1", ApplicationDoor::OpensForm, u"g_Hensyu_09A2", true, 4};
inline constexpr Product HospitalWholeLife09{products::HospitalWholeLife09, ProductList::ThirdSector, u"09B",
    u"frmMousikomi_IRyouB", ApplicationDoor::OpensForm, u"g_Hensyu_09B", true, 6};
inline constexpr Product LimitedMedicalWholeLife{products::LimitedMedicalWholeLife, ProductList::ThirdSector, u"SUW",
    u"frmMousikomi_SUW", ApplicationDoor::OpensForm, u"g_Hensyu_SUW", true, 12};
// The care product has a print-control row without a writer.
inline constexpr Product CareWholeLife{products::CareWholeLife, ProductList::ThirdSector, u"NCB",
    u"", ApplicationDoor::NotSupported, u"", false, 7};
inline constexpr Product MedicalWholeLife12{products::MedicalWholeLife12, ProductList::ThirdSector, u"WLM12",
    u"frmMousikomi_WLM12", ApplicationDoor::OpensForm, u"g_Hensyu_WLM12", true, 5};
inline constexpr Product SeverityPrevention{products::SeverityPrevention, ProductList::ThirdSector, u"",
    u"", ApplicationDoor::None, u"", false, 0};
inline constexpr Product PatientRequestedCare{products::PatientRequestedCare, ProductList::ThirdSector, u"",
    u"", ApplicationDoor::None, u"", false, 0};

// The two whole-life products share the term form, without a handling report of their own.
inline constexpr Product WholeLifeLowCv{products::WholeLifeLowCv, ProductList::Life, u"LCVWL",
    u"frmMousikomi_LTTP", ApplicationDoor::OpensForm, u"g_Hensyu_LCVWL", false, 8};
inline constexpr Product WholeLife{products::WholeLife, ProductList::Life, u"WL",
    u"frmMousikomi_LTTP", ApplicationDoor::OpensForm, u"g_Hensyu_WL", false, 9};
inline constexpr Product LowSurrenderTerm{products::LowSurrenderTerm, ProductList::Life, u"LTTP",
    u"frmMousikomi_LTTP", ApplicationDoor::OpensForm, u"g_Hensyu_LTTP", true, 10};
inline constexpr Product Te1{products::Te1, ProductList::Life, u"",
    u"", ApplicationDoor::None, u"", false, 0};
inline constexpr Product Term{products::Term, ProductList::Life, u"",
    u"", ApplicationDoor::None, u"", false, 0};
// The ITP form exists and is written, but no door of the coverage screen opens it.
inline constexpr Product IncreasingTerm{products::IncreasingTerm, ProductList::Life, u"ITP",
    u"frmMousikomi_ITP", ApplicationDoor::NotSupported, u"g_Hensyu_ITP", true, 11};
inline constexpr Product NonRenewableTerm{products::NonRenewableTerm, ProductList::Life, u"",
    u"", ApplicationDoor::None, u"", false, 13};
inline constexpr Product DisabilityTerm{products::DisabilityTerm, ProductList::Life, u"DI",
    u"frmMousikomi_DI", ApplicationDoor::OpensForm, u"g_Hensyu_DI", true, 14};
inline constexpr Product LimitedTerm{products::LimitedTerm, ProductList::Life, u"SULTTP",
    u"frmMousikomi_SULTTP", ApplicationDoor::OpensForm, u"g_Hensyu_SULTTP", true, 15};
inline constexpr Product NoSurrenderTerm{products::NoSurrenderTerm, ProductList::Life, u"0CV",
    u"frmMousikomi_0CV", ApplicationDoor::OpensForm, u"g_Hensyu_0CV", true, 16};
// clang-format on

// Every row, in the order of the product lists (the third-sector products,
// then the life products), followed by the rows that tests added.
std::vector<const Product *> rows();

// The row of a display name (exact comparison); null for a name outside the catalogue.
const Product *find(QStringView name);

// The product lists of the coverage screen, in order.
QStringList thirdSectorProducts();
QStringList lifeProducts();

// The rows of the application print control, in the order of its table.
std::vector<const Product *> printControlRows();

// The display names the handling report hands back under, in the order of
// the print control's table (rows without a print-control row last).
QStringList handlingReportProducts();

// The saved entries' slots, in the order of the rows.
QStringList slotNames();

// For tests: adds `row` to the catalogue while the object lives (the row must
// outlive it), so that a test product reaches every list derived from the
// catalogue. Main thread only; the rows added last are removed first.
class ExtraProduct
{
public:
    explicit ExtraProduct(const Product &row);
    ~ExtraProduct();
    ExtraProduct(const ExtraProduct &) = delete;
    ExtraProduct &operator=(const ExtraProduct &) = delete;

private:
    const Product &m_row;
};

} // namespace plenora::catalogue
