// The main program's registrations held against the product catalogue: the
// start registers the menu's doors and, in one call, the application form of
// every product, and those leave no catalogue row without its door, slot,
// hand-back or writer. The rows come from the catalogue, so a product added
// there without its form's registration fails here (and stops the start).
#include "programs/Plenora2012/start/ProgramStart.h"

#include "applications/frame/ApplicationRegistration.h"
#include "applications/printctrl/MousikomiWorkbook.h"
#include "applications/toriho/TorihoHandBack.h"

#include "plan/design/HosyouForms.h"

#include "shell/ProductCatalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace plenora;

namespace {

// The registrations the start calls itself: the menu's doors, then the
// application forms.
const QStringList StartRegistrations = {
    QStringLiteral("registerCoverageScreen"),
    QStringLiteral("registerReportSelection"),
    QStringLiteral("registerDesignStorage"),
};

QString source(const char *path)
{
    QFile file(QStringLiteral(PLENORA_SOURCE_DIR "/programs/Plenora2012/") + QLatin1String(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(Plenora2012Registrations, theStartRegistersTheMenusDoorsAndTheApplicationFormsBeforeItsCheck)
{
    const QString start = source("start/ProgramStart.cpp");
    ASSERT_FALSE(start.isEmpty());
    const qsizetype begin = start.indexOf(QStringLiteral("bool startMainProgram("));
    const qsizetype end = start.indexOf(QStringLiteral("void registerApplicationForms()"));
    ASSERT_GE(begin, 0);
    ASSERT_GT(end, begin);
    const QString body = start.mid(begin, end - begin);
    QSet<QString> called;
    const QRegularExpression call(QStringLiteral(R"(plenora::(?:\w+::)?(register\w+)\(\);)"));
    for (auto it = call.globalMatch(body); it.hasNext();)
        called.insert(it.next().captured(1));
    EXPECT_EQ(called, QSet<QString>(StartRegistrations.begin(), StartRegistrations.end()));
    // The check comes after the forms' registration and answers the start;
    // main opens the menu only after the start.
    const qsizetype forms = body.indexOf(QStringLiteral("registerApplicationForms();"));
    const qsizetype check = body.indexOf(QStringLiteral("return plenora::checkApplicationRegistrations();"));
    ASSERT_GE(forms, 0);
    EXPECT_GT(check, forms);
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
