// The main program's registrations held against the product catalogue: every
// registerXxx() line of its start is known here, and the application forms
// it registers leave no catalogue row without its door, slot, hand-back or
// writer.
#include "applications/09a/frmMousikomi_IRyouA1.h"
#include "applications/09b/frmMousikomi_IRyouB.h"
#include "applications/0cv/frmMousikomi_0CV.h"
#include "applications/DI/frmMousikomi_DI.h"
#include "applications/cis/frmMousikomi_CIS.h"
#include "applications/frame/ApplicationRegistration.h"
#include "applications/gan/frmMousikomi_Gan.h"
#include "applications/itp/frmMousikomi_ITP.h"
#include "applications/lttp/frmMousikomi_LTTP.h"
#include "applications/printctrl/MousikomiWorkbook.h"
#include "applications/sulttp/frmMousikomi_SULTTP.h"
#include "applications/suw/frmMousikomi_SUW.h"
#include "applications/toriho/TorihoHandBack.h"
#include "applications/wlm12/frmMousikomi_WLM12.h"

#include "plan/design/HosyouForms.h"

#include "shell/ProductCatalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace plenora;

namespace {

// The registrations of the start that join an application form to the program.
const QList<std::pair<QString, void (*)()>> ApplicationRegistrations = {
    {QStringLiteral("registerDI"), registerDI},           {QStringLiteral("registerWLM12"), registerWLM12},
    {QStringLiteral("registerSUW"), registerSUW},         {QStringLiteral("registerLTTP"), registerLTTP},
    {QStringLiteral("registerIRyouA1"), registerIRyouA1}, {QStringLiteral("registerIRyouB"), registerIRyouB},
    {QStringLiteral("register0CV"), register0CV},         {QStringLiteral("registerSULTTP"), registerSULTTP},
    {QStringLiteral("registerCIS"), registerCIS},         {QStringLiteral("registerGan"), registerGan},
    {QStringLiteral("registerITP"), registerITP},
};

// The other doors of the start: the menu's and the report selection's.
const QStringList OtherRegistrations = {
    QStringLiteral("registerCoverageScreen"),
    QStringLiteral("registerReportSelection"),
    QStringLiteral("registerDesignStorage"),
};

QString source(const char *path)
{
    QFile file(QStringLiteral(PLENORA_SOURCE_DIR "/programs/Plenora2012/") + QLatin1String(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(Plenora2012Registrations, theStartRegistersExactlyTheFormsThisTestKnows)
{
    const QString start = source("start/ProgramStart.cpp");
    ASSERT_FALSE(start.isEmpty());
    QSet<QString> called;
    const QRegularExpression call(QStringLiteral(R"(plenora::(?:\w+::)?(register\w+)\(\);)"));
    for (auto it = call.globalMatch(start); it.hasNext();)
        called.insert(it.next().captured(1));
    QSet<QString> known(OtherRegistrations.begin(), OtherRegistrations.end());
    for (const auto &[name, function] : ApplicationRegistrations)
        known.insert(name);
    EXPECT_EQ(called, known);
    // The check comes after the last registration and answers the start;
    // main opens the menu only after the start.
    const qsizetype check = start.indexOf(QStringLiteral("return plenora::checkApplicationRegistrations();"));
    ASSERT_GE(check, 0);
    EXPECT_GT(check, start.lastIndexOf(QStringLiteral("plenora::registerITP();")));
    const QString main = source("main.cpp");
    const qsizetype started = main.indexOf(QStringLiteral("if (!plenora::startMainProgram("));
    ASSERT_GE(started, 0);
    EXPECT_LT(started, main.indexOf(QStringLiteral("Forms::instance<plenora::frmMain>()")));
}

TEST(Plenora2012Registrations, theFormsOfMainLeaveNoCatalogueRowUnregistered)
{
    resetApplicationRegistrationProblems();
    for (const auto &[name, function] : ApplicationRegistrations)
        function();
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
