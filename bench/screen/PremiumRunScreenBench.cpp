// "保険料計算 (F8)" on the coverage screen: a man of 30 with whole life and nine
// riders on the demo installation, from the key press to the premiums shown.
#include "plan/screen/HosyouGlobals.h"
#include "plan/screen/frmHosyou.h"
#include "shell/Session.h"

#include "install/builder/InstallationBuilder.h"
#include "install/generator/DemoDataSource.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Seams.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/testing/FixedClock.h"
#include "platform/ui/testing/ScriptedMessageBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <iterator>

namespace {

struct Row
{
    const char16_t *product;
    const char16_t *kata;
    const char16_t *hokenTerm;
    const char16_t *haraiTerm;
    const char16_t *sum;
};

// Whole life paid to 60 with term, increasing-term, accident, hospital and
// care riders: ten lines, the most the demo products allow together (the
// decreasing-term rider and the two care covers exclude one another).
const Row Design[] = {
    {u"終身保険", u"基本型", u"終身", u"60歳", u"1,000万"},
    {u"非更新型定期保険特約", u"基本型", u"10年", u"10年", u"2,000万"},
    {u"逓増定期特約(08)", u"5倍型", u"10年", u"10年", u"500万"},
    {u"災害割増特約", u"基本型", u"終身", u"60歳", u"500万"},
    {u"傷害特約", u"基本型", u"終身", u"60歳", u"500万"},
    {u"災害入院特約", u"基本型", u"10年", u"10年", u"5,000"},
    {u"疾病入院特約", u"基本型", u"10年", u"10年", u"5,000"},
    {u"成人病入院特約", u"基本型", u"10年", u"10年", u"5,000"},
    {u"介護終身保険特約(CVなし)", u"基本型", u"終身", u"60歳", u"300万"},
    {u"介護終身給付特約", u"基本型", u"終身", u"60歳", u"300万"},
};

// Chooses an entry as the operator does; an entry the list does not offer
// (a list the product-line cascade has not filled) is added first.
void put(platform::ui::ComboBox *list, const QString &text)
{
    if (list->findText(text) < 0)
        list->addItem(text);
    list->setText(text);
}

void BM_F8OnTenLines(benchmark::State &state)
{
    QTemporaryDir dir;
    install::registerDemoData();
    install::BuildOptions options;
    options.sourceDir = install::InstallationBuilder::defaultSourceDir();
    install::InstallationBuilder::build(dir.path(), options);
    plenora::session().folders = plenora::InstallFolders::fromRoot(dir.path());
    plenora::resetHosyouGlobals();
    platform::ui::doubles::FixedClock clock(QDate(2026, 6, 15));
    platform::ui::ScopedSeam<platform::ui::Clock> clockSeam(clock);
    platform::ui::doubles::ScriptedMessageBox messages;
    platform::ui::ScopedSeam<platform::ui::MessageBox> messageSeam(messages);

    auto &screen = platform::ui::Forms::instance<plenora::frmHosyou>();
    screen.showModeless();
    // The keys go to the focused control of the active window.
    screen.activateWindow();
    QElapsedTimer waited;
    waited.start();
    while (QApplication::activeWindow() != &screen && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    screen.txtOkyakuName->setText(QStringLiteral("山田太郎"));
    screen.cbYear->setText(QStringLiteral("平成"));
    screen.txtYear->setText(QStringLiteral("8"));
    screen.txtMonth->setText(QStringLiteral("1"));
    screen.txtDay->setText(QStringLiteral("1"));
    screen.txtYears->setText(QStringLiteral("30"));
    auto &g = plenora::hosyouGlobals();
    g.g_HihoBirthday = QStringLiteral("平成08年1月1日");
    for (int row = 0; row < int(std::size(Design)); ++row) {
        const Row &r = Design[row];
        put(screen.cbHokenSyu(row), QString::fromUtf16(r.product));
        put(screen.cbKei(row), QString::fromUtf16(r.kata));
        put(screen.cbHokenTerm(row), QString::fromUtf16(r.hokenTerm));
        put(screen.cbHaraiTerm(row), QString::fromUtf16(r.haraiTerm));
        screen.txtHokenSum(row)->setText(QString::fromUtf16(r.sum));
    }
    // The product group and tool id of a life main product.
    g.g_Bunya = QStringLiteral("1");
    g.g_ToolId = QStringLiteral("MKT1101");
    screen.txtHokenSum(int(std::size(Design)) - 1)->setFocus();
    if (!QApplication::focusWidget()) {
        state.SkipWithError("the coverage screen did not get the focus");
        platform::ui::Forms::destroyAll();
        return;
    }

    const auto pressF8 = [&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    };
    pressF8();
    if (screen.lbHokenSum->text() == QStringLiteral("0") || screen.lbKingaku(int(std::size(Design)) - 1)->text() == QStringLiteral("0")) {
        const QString why = messages.count() ? messages.last().text : QStringLiteral("no premium");
        state.SkipWithError(why.toStdString().c_str());
        platform::ui::Forms::destroyAll();
        return;
    }
    for (auto _ : state)
        pressF8();
    platform::ui::Forms::destroyAll();
    plenora::resetHosyouGlobals();
    plenora::resetSession();
}
BENCHMARK(BM_F8OnTenLines)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
