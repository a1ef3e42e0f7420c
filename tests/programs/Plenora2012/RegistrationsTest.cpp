// The main program's registrations held against the product catalogue: the
// start registers the menu's doors and, in one call, the application form of
// every product (asked of the registries after a start), and those leave no
// catalogue row without its door, slot, hand-back or writer. The rows come
// from the catalogue, so a product added there without its form's
// registration fails here (and stops the start).
#include "programs/Plenora2012/start/ProgramStart.h"

#include "applications/frame/ApplicationRegistration.h"
#include "applications/printctrl/MousikomiWorkbook.h"
#include "applications/toriho/TorihoHandBack.h"

#include "plan/design/DesignStorageDialog.h"
#include "plan/design/HosyouForms.h"

#include "shell/CoverageScreen.h"
#include "shell/ProductCatalogue.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace plenora;

namespace {

QString source(const char *path)
{
    QFile file(QStringLiteral(PLENORA_SOURCE_DIR "/programs/Plenora2012/") + QLatin1String(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The start on an installation without a secrets file (the shipped settings):
// before it no door of the menu and no application form is registered, after
// it the registries answer for each, and the start answers true, which its
// check of the forms against the catalogue gives only once they are in.
TEST(Plenora2012Registrations, theStartRegistersTheMenusDoorsAndTheApplicationFormsBeforeItsCheck)
{
    const catalogue::Product &di = catalogue::DisabilityTerm;
    ASSERT_FALSE(CoverageScreen::isRegistered());
    ASSERT_FALSE(HosyouForms::isRegistered(QStringLiteral("frmHosyou_PrintCtrl")));
    ASSERT_EQ(createDesignStorageDialog(), nullptr);
    ASSERT_FALSE(HosyouForms::isRegistered(di.form.toString()));
    ASSERT_FALSE(MousikomiWriters::isRegistered(di.name.toString()));

    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    resetApplicationRegistrationProblems();
    ASSERT_TRUE(startMainProgram(*QCoreApplication::instance(), root.path()));
    // The menu's "保障内容入力画面", "設計書印刷", "データ保存" and "データ読込".
    EXPECT_TRUE(CoverageScreen::isRegistered());
    EXPECT_TRUE(HosyouForms::isRegistered(QStringLiteral("frmHosyou_PrintCtrl")));
    EXPECT_NE(createDesignStorageDialog(), nullptr);
    // The coverage screen's "申込書作成" and the print control's writer.
    EXPECT_TRUE(HosyouForms::isRegistered(di.form.toString()));
    EXPECT_TRUE(MousikomiWriters::isRegistered(di.name.toString()));
    EXPECT_EQ(applicationRegistrationProblems(), QStringList());

    // main opens the menu only after the start.
    const QString main = source("main.cpp");
    const qsizetype started = main.indexOf(QStringLiteral("if (!plenora::startMainProgram("));
    ASSERT_GE(started, 0);
    EXPECT_LT(started, main.indexOf(QStringLiteral("Forms::instance<plenora::frmMain>()")));
}

TEST(Plenora2012Registrations, theFormsOfTheStartLeaveNoCatalogueRowUnregistered)
{
    resetApplicationRegistrationProblems();
    registerApplicationForms();
    EXPECT_EQ(applicationRegistrationProblems(), QStringList());
    // Every row whose door opens a form has it; the others' doors stay shut.
    for (const catalogue::Product *row : catalogue::rows()) {
        const bool opens = row->door == catalogue::ApplicationDoor::OpensForm;
        if (!row->form.isEmpty())
            EXPECT_EQ(HosyouForms::isRegistered(row->form.toString()), opens) << row->name.toString().toStdString();
        EXPECT_EQ(MousikomiWriters::isRegistered(row->name.toString()), !row->slot.isEmpty())
            << row->name.toString().toStdString();
        EXPECT_EQ(TorihoHandBack::isRegistered(row->name.toString()), row->handlingReport)
            << row->name.toString().toStdString();
    }
}

} // namespace
