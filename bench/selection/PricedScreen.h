#pragma once

// The demo installation with the built templates and the eleven-line design
// priced on the coverage screen, and the report selection's choices of the
// report-run benches (bench_selection, bench_print).
#include "bench/screen/ElevenLineEntry.h"

#include "reports/selection/ReportRun.h"

#include "plan/screen/HosyouGlobals.h"
#include "plan/screen/frmHosyou.h"
#include "programs/Plenora2012/start/ProgramStart.h"
#include "shell/CLS_SYSTEM.h"
#include "shell/Session.h"

#include "install/builder/InstallationBuilder.h"
#include "install/generator/DemoDataSource.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Seams.h"
#include "platform/ui/testing/FixedClock.h"
#include "platform/ui/testing/ScriptedMessageBox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>

namespace plenora::bench {

using namespace Qt::StringLiterals;

// The demo installation with the built templates and the priced design on the screen.
class PricedScreen
{
public:
    PricedScreen()
    {
        install::registerDemoData();
        install::BuildOptions options;
        options.sourceDir = install::InstallationBuilder::defaultSourceDir();
        install::InstallationBuilder::build(m_dir.path(), options);
        const QDir built(QStringLiteral(PLENORA_BIN_DIR "/TEMPLATE"));
        for (const QString &name : built.entryList(QDir::Files)) {
            QFile::remove(m_dir.path() + u"/TEMPLATE/"_s + name);
            QFile::copy(built.filePath(name), m_dir.path() + u"/TEMPLATE/"_s + name);
        }
        plenora::session().folders = plenora::InstallFolders::fromRoot(m_dir.path());
        // The keys ahead, as the program derives them at its start, the
        // workbook password's rounds after the first window's paint (here the
        // coverage screen's): by the first report run (after the pricing, as a
        // user's comes after the menu and the coverage screen) they are done,
        // and no run derives them again. Keys already derived are not derived twice.
        plenora::deriveKeysAhead(m_dir.path());
        plenora::CLS_SYSTEM().ZOVFunc_SetFilePath();
        plenora::resetHosyouGlobals();
    }
    ~PricedScreen()
    {
        platform::ui::Forms::destroyAll();
        plenora::resetHosyouGlobals();
        plenora::resetSession();
    }

    // Empty on success, else why the design could not be priced.
    QString price()
    {
        auto &screen = this->screen();
        screen.showModeless();
        screen.activateWindow();
        QElapsedTimer waited;
        waited.start();
        while (QApplication::activeWindow() != &screen && waited.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        if (const QString why = plenora::bench::typeElevenLines(screen); !why.isEmpty())
            return why;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        if (screen.controls().lbHokenSum->text() == u"0")
            return messages.count() ? messages.last().text : u"no premium"_s;
        return {};
    }

    static plenora::frmHosyou &screen() { return platform::ui::Forms::instance<plenora::frmHosyou>(); }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    platform::ui::doubles::ScriptedMessageBox messages;

private:
    QTemporaryDir m_dir;
    platform::ui::doubles::FixedClock m_clock{QDate(2026, 6, 15)};
    platform::ui::ScopedSeam<platform::ui::Clock> m_clockSeam{m_clock};
    platform::ui::ScopedSeam<platform::ui::MessageBox> m_messageSeam{messages};
};

inline plenora::reports::ReportChoice benchChoice()
{
    plenora::reports::ReportChoice c;
    c.cmbSuii = u"1枚にまとめる"_s;
    c.cmbSuiiTani = u"年単位"_s;
    c.txtKeiyakusha = u"山田太郎"_s;
    c.chkHaraizumi = 1;
    c.txtHaraizumi1 = u"10"_s;
    c.txtHaraizumi2 = u"20"_s;
    c.chkHaraikatahenko = 1;
    c.txtHaraikatahenko = u"5"_s;
    c.cmbHaraikatahenko = u"年払（口座振替）"_s;
    return c;
}

} // namespace plenora::bench
