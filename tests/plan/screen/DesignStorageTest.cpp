// The design storage dialog on the demo installation, opened from the coverage
// screen's doors as the operator does: saving, listing, opening, deleting and
// pasting, and what a refused or failed open leaves behind.
#include "tests/support/DemoScreen.h"
#include "tests/support/frmHosyouTestPeer.h"

#include "plan/design/CLS_HOSYOU_INFO.h"
#include "plan/design/DesignListText.h"
#include "plan/design/DesignStoreParts.h"
#include "plan/screen/HosyouGlobals.h"
#include "plan/screen/frmHosyou_DBAccess.h"
#include "shell/CLS_SYSTEM.h"

#include "platform/db/Database.h"
#include "platform/text/Format.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/testing/ControlTableCheck.h"
#include "platform/ui/testing/FixedSystemIdentity.h"
#include "platform/ui/testing/MemoryClipboard.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <thread>

using platform::ui::MsgAnswer;
using platform::ui::MsgIcon;
using plenora::DesignStorageDialog;
using plenora::frmHosyou;
using plenora::frmHosyou_DBAccess;

namespace {

const QString Cancer = QStringLiteral("ガン治療保険");
const QString CarcinomaRider = QStringLiteral("上皮内新生物治療給付特約");
const QString PatientRequest = QStringLiteral("患者申出療養給付＜ひろがり療養サポート＞");
const QString PickALine = QStringLiteral("対象データをリストから選択してください。");

platform::db::Database store(const QString &category)
{
    std::optional<platform::db::Database> db;
    if (!plenora::CLS_SYSTEM().ZOVFunc_SetDatabase(db, category, QStringLiteral(" ")))
        throw std::runtime_error("no store database");
    return std::move(*db);
}

QList<QVariantList> rows(const QString &category, const QString &sql, const QVariantList &params = {})
{
    platform::db::Database db = store(category);
    QList<QVariantList> out;
    for (auto rs = db.openRecordset(sql, params); !rs.eof(); rs.moveNext()) {
        QVariantList row;
        for (int i = 0; i < rs.fieldCount(); ++i)
            row << rs.field(i);
        out << row;
    }
    return out;
}

// Every listing read ahead started while it lives waits for its release (at
// its end, at the latest).
class HeldReadAhead
{
public:
    HeldReadAhead() { plenora::design_store::holdReadsAheadUntil(m_release.get_future().share()); }
    ~HeldReadAhead() { release(); }
    HeldReadAhead(const HeldReadAhead &) = delete;
    HeldReadAhead &operator=(const HeldReadAhead &) = delete;
    void release()
    {
        if (m_released)
            return;
        plenora::design_store::holdReadsAheadUntil({});
        m_release.set_value();
        m_released = true;
    }

private:
    std::promise<void> m_release;
    bool m_released = false;
};

// The storage dialog of the coverage screen, registered as at program start.
class Storage : public DemoScreen
{
protected:
    void SetUp() override
    {
        DemoScreen::SetUp();
        plenora::registerDesignStorage();
    }
    void TearDown() override
    {
        plenora::registerDesignStorageDialog({});
        DemoScreen::TearDown();
    }

    // Presses `door` and runs `act` on the dialog it shows modally; a dialog
    // that `act` leaves open is closed by "閉じる" afterwards.
    void withDialog(QWidget *door, const std::function<void(frmHosyou_DBAccess &)> &act)
    {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<frmHosyou_DBAccess *>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "no storage dialog is shown";
                if (QWidget *other = QApplication::activeModalWidget())
                    other->close();
                return;
            }
            ran = true;
            act(*dialog);
            if (dialog->isVisible())
                click(dialog->controls().btnCancel);
        });
        click(door);
        EXPECT_TRUE(ran);
    }
    // Shows a dialog of its own in `mode` (with the last save name
    // `keyword`) over the screen and runs `act` on it.
    void withOwnDialog(int mode, const std::function<void(frmHosyou_DBAccess &)> &act,
                       const QString &keyword = QString())
    {
        frmHosyou_DBAccess dialog;
        dialog.setActionMode(mode);
        dialog.setKeyword(keyword);
        QTimer::singleShot(0, [&] {
            act(dialog);
            if (dialog.isVisible())
                click(dialog.controls().btnCancel);
        });
        dialog.showModal(&screen());
    }
    void selectLineOf(frmHosyou_DBAccess &d, const QString &name)
    {
        const int line = static_cast<int>(d.strIdList().indexOf(name));
        ASSERT_GE(line, 0) << name.toStdString();
        platform::ui::ListBox *list = d.controls().lstHosyou;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->lineRect(line).center());
    }
    // Stores `count` designs of the demo's owner newer than the demo's own,
    // named "新規k" (k from `from` on), the later k the later second, every
    // fifth two seconds with the next, each with its main product; the
    // demo's three come after them.
    static void storeNewerDesigns(int count, int from = 1)
    {
        platform::db::Database plan = store(QStringLiteral("InsurancePlan"));
        const QString owner =
            plan.openRecordset(QStringLiteral("SELECT UPDATEID FROM T_HokenInfoBase")).field(0).toString();
        const QString n =
            QStringLiteral("WITH RECURSIVE n(k) AS (SELECT %1 UNION ALL SELECT k + 1 FROM n WHERE k < %2) ")
                .arg(from)
                .arg(from + count - 1);
        plan.execute(
            n
                + QStringLiteral("INSERT INTO T_HokenInfoBase (ID, HIHOKENSHANAME, SEX, BIRTHDAY, YEARSOLD, "
                                 "CALDATE, HARAIKOMIHOUHOU, HOKENTOT, UPDATEID, UPDATEDATE) SELECT '新規' || k, "
                                 "'山ｘ', 1, '1980/01/01', 46, '2026/07/01', '月払', '1,000', ?, "
                                 "printf('2027/01/01 %02d:%02d:00', (k - k % 5) / 60, (k - k % 5) % 60) "
                                 "FROM n"),
            {owner});
        plan.execute(n
                         + QStringLiteral("INSERT INTO T_HokenInfoDetail (ID, IDXNO, HOKENKIND, UPDATEID) "
                                          "SELECT '新規' || k, 0, '終身保険', ? FROM n"),
                     {owner});
    }
    // Waits for a listing read ahead (the coverage screen's, as it opens)
    // to end.
    static bool readAheadDone()
    {
        return QTest::qWaitFor([] { return plenora::DesignStore::listingAheadDone(); }, 20000);
    }
    // Waits for the rest of the list to follow its first lines.
    static bool restFollows(frmHosyou_DBAccess &d, int lines)
    {
        return QTest::qWaitFor([&] { return d.controls().lstHosyou->count() == lines; }, 20000);
    }

    // A set-plan design: cancer cover for a man of 55 on set plan 1 and the
    // patient-request cover on set plan 2, both priced.
    void enterSetPlanDesign()
    {
        // The demo's patient-request cover is judged in whole yen.
        executeOnRates(QStringLiteral("IC1"), QStringLiteral("UPDATE T_HyojiHokenshurui SET Naiki_Tani = ?"),
                       {QVariant::fromValue(platform::text::Money::fromInteger(1))});
        executeOnRates(QStringLiteral("IC1"), QStringLiteral("UPDATE T_NaikiHokenkingaku SET Hokenkingaku_Min = ?"),
                       {QVariant::fromValue(platform::text::Money::fromInteger(1))});
        frmHosyou &s = open();
        enterCustomer(QStringLiteral("昭和"), QStringLiteral("46"));
        enterDesign(
            {{Cancer, QStringLiteral("基本型"), QStringLiteral("10年"), QStringLiteral("10年"), QStringLiteral("100")},
             {CarcinomaRider, QStringLiteral("基本型"), QStringLiteral("10年"), QStringLiteral("10年"),
              QStringLiteral("100")}});
        pressF8();
        click(s.controls().btnTotalDgn2);
        enterDesign(
            {{PatientRequest, QStringLiteral("基本型"), QStringLiteral("5年"), QStringLiteral("5年"), QString()}});
        pressF8();
        click(s.controls().btnTotalDgn1);
        ASSERT_TRUE(plenora::hosyouGlobals().g_SetPlanCalculated[1]);
        ASSERT_TRUE(plenora::hosyouGlobals().g_SetPlanCalculated[2]);
        messages.clear();
    }
};

} // namespace

// Saving a priced set-plan design, listing it and opening it again gives the
// screen back the design with masked names, its premiums and set plans, and
// the premium run prices it again.
TEST_F(Storage, savedDesignListsAndOpensWithItsSetPlans)
{
    enterSetPlanDesign();
    frmHosyou &s = screen();
    const QStringList premiums = premiumLabels();
    const QString setPlanTotal = s.controls().txtSetPlanPTotal->text();
    const qint64 total = QString(premiums.last()).remove(u',').toLongLong()
                         + QString(plenora::hosyouGlobals().g_SetPlan[1].hokenTot).remove(u',').toLongLong();
    clock.setNow(QDateTime(QDate(2026, 6, 15), QTime(9, 8, 7)));

    withDialog(s.controls().btnDataSave, [&](frmHosyou_DBAccess &d) {
        EXPECT_TRUE(d.controls().btnSave->isVisible());
        EXPECT_FALSE(d.controls().btnRead->isVisible());
        typeInto(d.controls().txtKeyword, QStringLiteral(" テスト'01 "));
        click(d.controls().btnSave);
        EXPECT_EQ(d.actionMode(), DesignStorageDialog::Save);
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_GE(messages.count(), 1u);
    EXPECT_EQ(messages.last().text, "保存しました。");
    EXPECT_EQ(messages.last().title, "確認");
    const QString name = QStringLiteral("テスト'01");
    EXPECT_EQ(plenora::frmHosyouTestPeer(s).storageKeyword(), name);
    EXPECT_EQ(s.windowTitle(), "保障内容入力画面 Ver3.00.00 - " + name);
    EXPECT_EQ(plenora::hosyouGlobals().g_DBAccessState, 3);

    const QString stamp = QStringLiteral("2026/06/15 09:08:07");
    const auto base = rows(QStringLiteral("InsurancePlan"),
                           QStringLiteral("SELECT KEIYAKUSHANAME, HIHOKENSHANAME, TEMP1, CREATEDATE, UPDATEDATE "
                                          "FROM T_HokenInfoBase WHERE ID = ?"),
                           {name});
    ASSERT_EQ(base.size(), 1);
    EXPECT_EQ(base[0][0].toString(), "山ｘ太ｘ");
    // The contractor is the insured ("本人").
    EXPECT_EQ(base[0][1].toString(), "山ｘ太ｘ");
    EXPECT_EQ(base[0][2].toInt(), 0);
    EXPECT_EQ(base[0][3].toString(), stamp);
    EXPECT_EQ(base[0][4].toString(), stamp);
    const auto plans = rows(QStringLiteral("InsuranceSetPlan"),
                            QStringLiteral("SELECT SETPLAN, HOKENKIND, UPDATEDATE FROM T_HokenInfoSetPlanDetail "
                                           "WHERE ID = ? ORDER BY SETPLAN, IDXNO"),
                            {name});
    ASSERT_EQ(plans.size(), 1);
    EXPECT_EQ(plans[0][0].toInt(), 2);
    EXPECT_EQ(plans[0][1].toString(), PatientRequest);
    EXPECT_EQ(plans[0][2].toString(), stamp);

    // A new design on the screen, then the saved one opened over it.
    s.controls().txtOkyakuName->setText(QStringLiteral("別人"));
    plenora::hosyouGlobals().g_DesignChanged = true;
    plenora::hosyouGlobals().g_SekkeiHenkoFlag = false;
    withDialog(s.controls().btnDataLoad, [&](frmHosyou_DBAccess &d) {
        EXPECT_FALSE(d.controls().txtKeyword->isEnabled());
        ASSERT_EQ(d.strIdList().value(0), name) << "the last saved comes first";
        // Save name, date, set-plan mark, insured, sex, birth date, age,
        // calculation date, main product, payment method and the premium total
        // of both set plans, at their byte widths.
        EXPECT_EQ(d.controls().lstHosyou->line(0),
                  QStringLiteral("テスト'01         R08/06/15    ＊    山ｘ太ｘ       男性   S46/01/01   55歳    "
                                 "R08/07/01    ガン治療保険            月払（口座振替）  ")
                      + platform::text::Format(total, QStringLiteral("#,##0")).rightJustified(11));
        selectLineOf(d, name);
        EXPECT_EQ(d.controls().txtKeyword->text(), name);
        click(d.controls().btnRead);
        EXPECT_EQ(d.actionMode(), DesignStorageDialog::Open);
        EXPECT_FALSE(d.isVisible());
    });
    auto &g = plenora::hosyouGlobals();
    EXPECT_EQ(s.controls().txtOkyakuName->text(), "山ｘ太ｘ");
    EXPECT_EQ(s.controls().cbHokenSyu(0)->text(), Cancer);
    EXPECT_EQ(s.controls().cbHokenSyu(1)->text(), CarcinomaRider);
    EXPECT_EQ(premiumLabels(), premiums);
    EXPECT_EQ(s.controls().txtSetPlanPTotal->text(), setPlanTotal);
    EXPECT_TRUE(g.g_SetPlanCalculated[1]);
    EXPECT_TRUE(g.g_SetPlanCalculated[2]);
    EXPECT_FALSE(g.g_SetPlanCalculated[3]);
    EXPECT_EQ(g.g_SetPlan[1].hokenKind[0], PatientRequest);
    EXPECT_EQ(g.g_DBAccessState, 0);
    EXPECT_FALSE(g.g_DesignChanged);
    EXPECT_TRUE(g.g_SekkeiHenkoFlag);
    EXPECT_EQ(s.windowTitle(), "保障内容入力画面 Ver3.00.00 - " + name);
    ASSERT_NE(g.g_HosyouInfo, nullptr);
    EXPECT_EQ(g.g_HosyouInfo->keiyakushaName(), "山ｘ太ｘ");

    messages.clear();
    pressF8();
    EXPECT_EQ(premiumLabels(), premiums);
}

// Save mode: the last save name selects its line; a blank name is refused; an
// existing name is overwritten only after the question.
TEST_F(Storage, saveModeSelectsTheLastNameAndAsksBeforeOverwriting)
{
    frmHosyou &s = open();
    enterCustomer();
    enterDesign({{QStringLiteral("終身保険"), QStringLiteral("基本型"), QStringLiteral("終身"), QStringLiteral("60歳"),
                  QStringLiteral("1000")}});
    pressF8();
    messages.clear();
    const QString demo = QStringLiteral("見本 旧商品名");

    struct Case
    {
        QString keyword;
        int selected; // -1: none
    };
    for (const Case &c : {Case{QString(), -1}, Case{QStringLiteral("未保存"), -1}, Case{demo, 0}}) {
        plenora::frmHosyouTestPeer(s).storageKeyword() = c.keyword;
        withDialog(s.controls().btnDataSave, [&](frmHosyou_DBAccess &d) {
            const int line = d.controls().lstHosyou->selectedRow();
            const int expected = c.selected < 0 ? -1 : static_cast<int>(d.strIdList().indexOf(c.keyword));
            EXPECT_EQ(line, expected) << c.keyword.toStdString();
            EXPECT_EQ(d.controls().txtKeyword->text(), c.keyword);
            EXPECT_TRUE(d.controls().txtKeyword->isEnabled());
        });
        EXPECT_EQ(plenora::frmHosyouTestPeer(s).storageKeyword(), c.keyword);
    }

    plenora::frmHosyouTestPeer(s).storageKeyword() = demo;
    withDialog(s.controls().btnDataSave, [&](frmHosyou_DBAccess &d) {
        // Blanks only, half-width and full-width.
        d.controls().txtKeyword->setText(QStringLiteral("  　 "));
        click(d.controls().btnSave);
        EXPECT_EQ(messages.last().text, "保存名を入力してください。");
        EXPECT_EQ(d.controls().txtKeyword->text(), "");
        EXPECT_TRUE(d.isVisible());

        // Half of a surrogate pair, left by a paste the box could not check:
        // the message is about the name, and nothing is stored.
        const QString halfPair = QStringLiteral("山田") + QChar(0xD83D) + QStringLiteral("様");
        d.controls().txtKeyword->setText(halfPair);
        const std::size_t shown = messages.count();
        click(d.controls().btnSave);
        ASSERT_EQ(messages.count(), shown + 1);
        EXPECT_EQ(messages.last().text,
                  "保存名に使えない文字（貼り付けた文字の一部など）が含まれています。保存名を入力し直してください。");
        EXPECT_EQ(d.controls().txtKeyword->text(), halfPair);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.actionMode(), DesignStorageDialog::Save);

        // An existing name asks; Cancel keeps the stored design and the dialog.
        d.controls().txtKeyword->setText(QStringLiteral("　") + demo + u' ');
        messages.addAnswer(MsgAnswer::Cancel);
        click(d.controls().btnSave);
        EXPECT_EQ(messages.last().text, "既に'" + demo + "'が存在します。\n上書きしますか？");
        EXPECT_EQ(messages.last().icon, MsgIcon::Question);
        EXPECT_EQ(d.controls().txtKeyword->text(), demo);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.actionMode(), DesignStorageDialog::Save);
    });
    EXPECT_EQ(rows(QStringLiteral("InsurancePlan"),
                   QStringLiteral("SELECT HOKENKIND FROM T_HokenInfoDetail WHERE ID = ? AND IDXNO = 0"), {demo})
                  .value(0)
                  .value(0)
                  .toString(),
              "無配当終身保険");
    EXPECT_EQ(plenora::frmHosyouTestPeer(s).storageKeyword(), demo);

    // A double-click on the line saves under its name, through the question.
    withDialog(s.controls().btnDataSave, [&](frmHosyou_DBAccess &d) {
        messages.addAnswer(MsgAnswer::OK);
        platform::ui::ListBox *list = d.controls().lstHosyou;
        const int line = static_cast<int>(d.strIdList().indexOf(demo));
        list->setCurrentRow(line);
        emit list->lineDoubleClicked(line);
        EXPECT_EQ(d.actionMode(), DesignStorageDialog::Save);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(rows(QStringLiteral("InsurancePlan"),
                   QStringLiteral("SELECT HOKENKIND FROM T_HokenInfoDetail WHERE ID = ? AND IDXNO = 0"), {demo})
                  .value(0)
                  .value(0)
                  .toString(),
              "終身保険");
    EXPECT_FALSE(plenora::hosyouGlobals().g_DesignChanged);
}

// Open mode: its buttons, the refusal of a discontinued product (nothing of
// the screen or the program changes), the old product name mapped, and a
// stored value the screen does not offer.
TEST_F(Storage, openModeRefusesDiscontinuedDesignsAndMapsOldNames)
{
    frmHosyou &s = open();
    auto &g = plenora::hosyouGlobals();
    g.g_SetPlan[1].hokenKind[0] = QStringLiteral("前の設計");
    g.g_HosyouInfo = std::make_unique<plenora::CLS_HOSYOU_INFO>();
    g.g_HosyouInfo->setKeiyakushaName(QStringLiteral("前の契約者"));

    withDialog(s.controls().btnDataLoad, [&](frmHosyou_DBAccess &d) {
        const auto &ui = d.controls();
        EXPECT_FALSE(ui.btnSave->isVisible());
        struct Place
        {
            QPushButton *button;
            int left;
        };
        for (const Place &p : {Place{ui.btnRead, 0}, Place{ui.btnDelete, 1800}, Place{ui.btnReadClipboard, 3600},
                               Place{ui.btnCancel, 5400}}) {
            EXPECT_TRUE(p.button->isVisible()) << p.button->objectName().toStdString();
            EXPECT_EQ(p.button->x(), platform::ui::twipsRect(p.left, 0, 1800, 370).x())
                << p.button->objectName().toStdString();
        }
        EXPECT_EQ(d.strIdList().size(), 3);

        click(ui.btnRead);
        EXPECT_EQ(messages.last().text, PickALine);

        selectLineOf(d, QStringLiteral("見本 販売終了"));
        click(ui.btnRead);
        EXPECT_EQ(messages.last().text,
                  "現在販売終了した保険種類が含まれている設計内容のため\nこの保存データを読み込むことはできません。");
        EXPECT_EQ(messages.last().icon, MsgIcon::Critical);
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_EQ(g.g_SetPlan[1].hokenKind[0], "前の設計");
    ASSERT_NE(g.g_HosyouInfo, nullptr);
    EXPECT_EQ(g.g_HosyouInfo->keiyakushaName(), "前の契約者");
    EXPECT_TRUE(s.controls().cbHokenSyu(0)->text().isEmpty());

    // Stored as "無配当終身保険": shown as "終身保険", with the payment method.
    withDialog(s.controls().btnDataLoad, [&](frmHosyou_DBAccess &d) {
        selectLineOf(d, QStringLiteral("見本 旧商品名"));
        platform::ui::ListBox *list = d.controls().lstHosyou;
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->lineRect(list->currentRow()).center());
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(s.controls().cbHokenSyu(0)->text(), "終身保険");
    EXPECT_EQ(s.controls().cbHaraikomihouhou->text(), "月払（口座振替）");
    EXPECT_TRUE(s.controls().optFemale->value());
    EXPECT_EQ(s.controls().txtYear->text(), "1986");
    EXPECT_EQ(s.controls().txtCalDate->text(), "令和08年7月1日");
    // Without stored set plans no premium is shown and nothing counts as priced.
    EXPECT_EQ(s.controls().lbKingaku(0)->text(), "0");
    EXPECT_FALSE(g.g_SetPlanCalculated[1]);
    EXPECT_TRUE(g.g_SetPlan[1].hokenKind[0].isEmpty());
    EXPECT_EQ(g.g_SetPlan[0].hokenKind[0], "終身保険");
    EXPECT_EQ(g.g_ToolId, "MKT1101");
    EXPECT_EQ(g.g_HihoBirthday, "昭和61年9月15日");

    // A kata that the product's list does not offer: the read fails, the
    // dialog reports nothing opened and the screen counts as changed.
    store(QStringLiteral("InsurancePlan"))
        .execute(QStringLiteral("UPDATE T_HokenInfoDetail SET HOKENTYPE = ? WHERE ID = ?"),
                 {QStringLiteral("廃止型"), QStringLiteral("見本 旧商品名")});
    g.g_DesignChanged = false;
    plenora::frmHosyouTestPeer(s).designName() = QStringLiteral("前の名前");
    withDialog(s.controls().btnDataLoad, [&](frmHosyou_DBAccess &d) {
        selectLineOf(d, QStringLiteral("見本 旧商品名"));
        click(d.controls().btnRead);
        EXPECT_EQ(d.actionMode(), DesignStorageDialog::Closed);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(messages.last().text, "データ読込に失敗しました。");
    EXPECT_EQ(messages.last().title, "データ読込エラー");
    EXPECT_EQ(messages.last().icon, MsgIcon::Critical);
    EXPECT_TRUE(g.g_DesignChanged);
    EXPECT_EQ(g.g_HosyouInfo, nullptr);
    EXPECT_EQ(g.g_DBAccessState, 0);
    EXPECT_EQ(plenora::frmHosyouTestPeer(s).designName(), "前の名前");
}

// The demo stores its designs as the screen saves them; a stored design with
// an empty advance-payment count opens with the screen's "0", so that pricing
// and printing read a number.
TEST_F(Storage, anEmptyAdvancePaymentCountOpensAsTheScreensZero)
{
    for (const auto &[category, table] :
         {std::pair{QStringLiteral("InsurancePlan"), QStringLiteral("T_HokenInfoBase")},
          std::pair{QStringLiteral("InsuranceSetPlan"), QStringLiteral("T_HokenInfoSetPlanBase")}}) {
        for (const QVariantList &row : rows(category, QStringLiteral("SELECT ID, BEFORECNT FROM ") + table))
            EXPECT_EQ(row.value(1).toString(), "0") << row.value(0).toString().toStdString();
    }

    frmHosyou &s = open();
    auto &g = plenora::hosyouGlobals();
    store(QStringLiteral("InsurancePlan"))
        .execute(QStringLiteral("UPDATE T_HokenInfoBase SET BEFORECNT = ? WHERE ID = ?"),
                 {QString(), QStringLiteral("見本 旧商品名")});
    s.controls().txtBeforeCnt->setText(QStringLiteral("5"));
    withDialog(s.controls().btnDataLoad, [&](frmHosyou_DBAccess &d) {
        selectLineOf(d, QStringLiteral("見本 旧商品名"));
        click(d.controls().btnRead);
    });
    EXPECT_EQ(s.controls().cbHokenSyu(0)->text(), "終身保険");
    EXPECT_EQ(s.controls().txtBeforeCnt->text(), "0");
    EXPECT_EQ(g.g_SetPlan[0].beforeCnt, "0");
}

// "削除" removes the selected line's design, whatever the name box says; the
// Delete key asks the same; the list is read again.
TEST_F(Storage, deleteRemovesTheSelectedLinesDesign)
{
    frmHosyou &s = open();
    withDialog(s.controls().btnDataLoad, [&](frmHosyou_DBAccess &d) {
        click(d.controls().btnDelete);
        EXPECT_EQ(messages.last().text, PickALine);

        selectLineOf(d, QStringLiteral("見本 販売終了"));
        messages.addAnswer(MsgAnswer::Cancel);
        QTest::keyClick(d.controls().lstHosyou, Qt::Key_Delete);
        EXPECT_EQ(messages.last().text, "選択したデータを削除します。\nよろしいですか？");
        EXPECT_EQ(d.strIdList().size(), 3);
        EXPECT_EQ(d.keyword(), "見本 販売終了");

        d.controls().txtKeyword->setText(QStringLiteral("見本 セットプラン"));
        messages.addAnswer(MsgAnswer::OK);
        click(d.controls().btnDelete);
        EXPECT_EQ(d.strIdList(), QStringList({QStringLiteral("見本 旧商品名"), QStringLiteral("見本 セットプラン")}));
        EXPECT_EQ(d.controls().lstHosyou->currentRow(), 0);
        EXPECT_EQ(d.controls().txtKeyword->text(), "見本 旧商品名");
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_TRUE(rows(QStringLiteral("InsurancePlan"), QStringLiteral("SELECT ID FROM T_HokenInfoBase WHERE ID = ?"),
                     {QStringLiteral("見本 販売終了")})
                    .isEmpty());

    withDialog(s.controls().btnDataLoad, [&](frmHosyou_DBAccess &d) {
        for (int i = 0; i < 2; ++i) {
            d.controls().lstHosyou->setCurrentRow(0);
            messages.addAnswer(MsgAnswer::OK);
            click(d.controls().btnDelete);
        }
        EXPECT_EQ(d.controls().lstHosyou->count(), 0);
        EXPECT_EQ(d.controls().txtKeyword->text(), "");
    });
}

// While the listing is still being read (held here), the dialog shows its
// first lines at once and answers: a line selected meanwhile, and the
// list's scroll position, stay when the rest follows the read; where the
// files changed between the first lines and the read, the whole list takes
// their place and the selected line is found again by its save name.
TEST_F(Storage, theFirstLinesShowWhileTheListingIsReadAndTheRestFollows)
{
    frmHosyou &s = open();
    // Stored once the screen's own read ahead is done: the dialog's listing
    // is read again.
    ASSERT_TRUE(readAheadDone());
    storeNewerDesigns(150);
    const int all = 153;
    for (const bool changedMeanwhile : {false, true}) {
        SCOPED_TRACE(changedMeanwhile ? "the files changed meanwhile" : "the files as they were");
        ASSERT_TRUE(readAheadDone());
        HeldReadAhead held;
        withDialog(s.controls().btnDataLoad, [&](frmHosyou_DBAccess &d) {
            platform::ui::ListBox *list = d.controls().lstHosyou;
            ASSERT_EQ(list->count(), 64);
            EXPECT_EQ(d.strIdList().size(), 64);
            EXPECT_EQ(d.strIdList().value(0), changedMeanwhile ? "新規151" : "新規150");
            EXPECT_TRUE(d.controls().btnRead->isEnabled());
            list->setCurrentRow(50);
            const QString chosen = d.strIdList().value(50);
            selectLineOf(d, chosen);
            const int scrolled = list->verticalScrollBar()->value();
            ASSERT_GT(scrolled, 0);
            const QStringList first = list->lines();
            if (changedMeanwhile)
                storeNewerDesigns(1, 152);
            QTest::qWait(50);
            EXPECT_EQ(list->count(), 64) << "the rest came before the read was done";
            held.release();
            ASSERT_TRUE(restFollows(d, changedMeanwhile ? all + 2 : all));
            EXPECT_EQ(d.strIdList().size(), list->count());
            EXPECT_EQ(d.strIdList().value(list->selectedRow()), chosen);
            EXPECT_EQ(d.controls().txtKeyword->text(), chosen);
            if (changedMeanwhile) {
                EXPECT_EQ(d.strIdList().value(0), "新規152");
                EXPECT_EQ(list->selectedRow(), 51);
            } else {
                EXPECT_EQ(list->lines().mid(0, 64), first);
                EXPECT_EQ(list->selectedRow(), 50);
                EXPECT_EQ(list->verticalScrollBar()->value(), scrolled);
            }
            // The whole list, as the store lists it.
            QStringList lines, ids, names;
            ASSERT_TRUE(
                plenora::DesignStore().F_LoadDesignList(plenora::design_text::F_GetUserId(), lines, ids, names));
            EXPECT_EQ(list->lines(), lines);
            EXPECT_EQ(d.strIdList(), ids);
            EXPECT_EQ(d.strHihoNameList(), names);
        });
        // A design of the next dialog's own, so that its listing is read again.
        if (!changedMeanwhile)
            storeNewerDesigns(1, 151);
    }
}

// Save mode while the listing is read: the last save name's line is
// selected at once when it is among the first lines, else when the rest
// comes, unless the user selected a line meanwhile; a delete meanwhile reads
// the list whole.
TEST_F(Storage, saveModeSelectsTheLastNameOnceItsLineComes)
{
    frmHosyou &s = open();
    // Stored once the screen's own read ahead is done: the dialog's listing
    // is read again.
    ASSERT_TRUE(readAheadDone());
    storeNewerDesigns(150);
    struct Case
    {
        const char *name;
        QString keyword;
        bool amongFirst;
        bool userSelects;
    };
    const QString demo = QStringLiteral("見本 旧商品名");
    int design = 150;
    for (const Case &c : {Case{"among the first lines", QStringLiteral("新規120"), true, false},
                          Case{"beyond them", demo, false, false},
                          Case{"beyond them, the user selecting another line", demo, false, true}}) {
        SCOPED_TRACE(c.name);
        // A design of the dialog's own, so that its listing is read again.
        storeNewerDesigns(1, ++design);
        ASSERT_TRUE(readAheadDone());
        HeldReadAhead held;
        withOwnDialog(
            DesignStorageDialog::Save,
            [&](frmHosyou_DBAccess &d) {
                platform::ui::ListBox *list = d.controls().lstHosyou;
                ASSERT_EQ(list->count(), 64);
                const int keywordLine = static_cast<int>(d.strIdList().indexOf(c.keyword));
                EXPECT_EQ(keywordLine >= 0, c.amongFirst);
                EXPECT_EQ(list->selectedRow(), keywordLine);
                if (c.userSelects)
                    selectLineOf(d, d.strIdList().value(5));
                const QString chosen = c.userSelects ? d.strIdList().value(5) : c.keyword;
                EXPECT_EQ(d.controls().txtKeyword->text(), chosen);
                held.release();
                ASSERT_TRUE(restFollows(d, 153 + design - 150));
                EXPECT_EQ(d.strIdList().value(list->selectedRow()), chosen);
                EXPECT_EQ(d.controls().txtKeyword->text(), chosen);
                EXPECT_TRUE(list->viewport()->rect().intersects(list->lineRect(list->selectedRow())));
            },
            c.keyword);
    }

    // A delete while the first lines are shown: the list read whole, the
    // first line selected, nothing follows.
    storeNewerDesigns(1, ++design);
    ASSERT_TRUE(readAheadDone());
    HeldReadAhead held;
    withDialog(s.controls().btnDataLoad, [&](frmHosyou_DBAccess &d) {
        platform::ui::ListBox *list = d.controls().lstHosyou;
        ASSERT_EQ(list->count(), 64);
        selectLineOf(d, QStringLiteral("新規100"));
        messages.addAnswer(MsgAnswer::OK);
        std::thread releasing([&held] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            held.release();
        });
        click(d.controls().btnDelete);
        releasing.join();
        EXPECT_EQ(list->count(), 153 + design - 150 - 1);
        EXPECT_EQ(d.strIdList().indexOf(QStringLiteral("新規100")), -1);
        EXPECT_EQ(list->currentRow(), 0);
        QTest::qWait(50);
        EXPECT_EQ(list->count(), 153 + design - 150 - 1);
        EXPECT_EQ(list->currentRow(), 0);
    });
}

// A listing whose read fails after its first lines were shown (the set-plan
// file gone meanwhile) shows the store's notice and leaves only "閉じる".
TEST_F(Storage, aListingThatFailsAfterItsFirstLinesLeavesOnlyClose)
{
    frmHosyou &s = open();
    // Stored once the screen's own read ahead is done: the dialog's listing
    // is read again.
    ASSERT_TRUE(readAheadDone());
    storeNewerDesigns(150);
    QDirIterator found(root(), {QStringLiteral("InsuranceSetPlan.mdb")}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(found.hasNext());
    const QString file = found.next();
    const QString away = file + QStringLiteral(".away");
    ASSERT_TRUE(readAheadDone());
    HeldReadAhead held;
    withDialog(s.controls().btnDataLoad, [&](frmHosyou_DBAccess &d) {
        const auto &ui = d.controls();
        ASSERT_EQ(ui.lstHosyou->count(), 64);
        ASSERT_TRUE(QFile::rename(file, away));
        held.release();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !ui.btnRead->isEnabled(); }, 20000));
        ASSERT_TRUE(QFile::rename(away, file));
        EXPECT_EQ(messages.last().text, "データ読込に失敗しました。\nDBの設定を確認してください。");
        EXPECT_EQ(messages.last().title, "DB接続エラー");
        EXPECT_FALSE(ui.txtKeyword->isEnabled());
        for (QPushButton *b : {ui.btnRead, ui.btnSave, ui.btnDelete, ui.btnReadClipboard})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_TRUE(ui.btnCancel->isEnabled());
    });
}

// A store that cannot be read leaves only "閉じる"; the close box reports
// nothing done.
TEST_F(Storage, aStoreThatCannotBeReadLeavesOnlyClose)
{
    frmHosyou &s = open();
    QDirIterator found(root(), {QStringLiteral("InsurancePlan.mdb")}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(found.hasNext());
    const QString file = found.next();
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("no database");
    }
    withDialog(s.controls().btnDataLoad, [&](frmHosyou_DBAccess &d) {
        EXPECT_EQ(messages.last().text, "データ読込に失敗しました。\nDBの設定を確認してください。");
        EXPECT_EQ(messages.last().title, "DB接続エラー");
        const auto &ui = d.controls();
        EXPECT_EQ(ui.txtKeyword->text(), "");
        EXPECT_FALSE(ui.txtKeyword->isEnabled());
        for (QPushButton *b : {ui.btnRead, ui.btnSave, ui.btnDelete})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_FALSE(ui.btnReadClipboard->isVisible());
        EXPECT_TRUE(ui.btnCancel->isEnabled());
        EXPECT_EQ(ui.btnCancel->x(), platform::ui::twipsRect(7200, 0, 1800, 370).x());
        clickCloseBox(&d);
        EXPECT_EQ(d.actionMode(), DesignStorageDialog::Closed);
    });
    EXPECT_EQ(plenora::hosyouGlobals().g_DBAccessState, 0);
}

// "貼り付け": the relationship 法人 takes the company name, any other the
// contractor's; the sex by its character; other values of the record stay.
TEST_F(Storage, pasteFillsTheCustomerOfTheDialogsRecord)
{
    open();
    struct Case
    {
        QString relationship;
        QString sex;
        QString contractor;
        int sexValue;
    };
    // clang-format off
    const Case cases[] = {
        {QStringLiteral(" 法人 "),  QStringLiteral("男"), QStringLiteral("株式会社見本"), 1},
        // Only half-width blanks are trimmed: a full-width one or a tab
        // makes another relationship.
        {QStringLiteral(" 法人　"), QStringLiteral("男"), QStringLiteral("見本太郎"),     1},
        {QStringLiteral("法人\t"),  QStringLiteral("男"), QStringLiteral("見本太郎"),     1},
        {QStringLiteral("本人"),    QStringLiteral("女"), QStringLiteral("見本太郎"),     2},
        {QStringLiteral("配偶者"),  QStringLiteral("?"),  QStringLiteral("見本太郎"),     0},
    };
    // clang-format on
    for (const Case &c : cases) {
        QStringList fields(30);
        fields[4] = QStringLiteral("ﾐﾎﾝﾀﾛｳ");
        fields[5] = QStringLiteral("株式会社見本");
        fields[6] = QStringLiteral("見本太郎");
        fields[7] = c.relationship;
        fields[17] = QStringLiteral("ﾐﾎﾝﾊﾅｺ");
        fields[18] = QStringLiteral("見本花子");
        fields[19] = c.sex;
        fields[20] = QStringLiteral("1980/02/03");
        platform::ui::doubles::MemoryClipboard clipboard(fields.join(u','));
        platform::ui::ScopedSeam<platform::ui::Clipboard> clipboardSeam(clipboard);
        std::unique_ptr<plenora::CLS_HOSYOU_INFO> pasted;
        withOwnDialog(DesignStorageDialog::Open, [&](frmHosyou_DBAccess &d) {
            messages.addAnswer(MsgAnswer::OK);
            click(d.controls().btnReadClipboard);
            EXPECT_EQ(d.actionMode(), DesignStorageDialog::Pasted);
            pasted = d.getHosyouInfo();
        });
        ASSERT_NE(pasted, nullptr);
        EXPECT_EQ(pasted->keiyakushaName(), c.contractor) << c.relationship.toStdString();
        EXPECT_EQ(pasted->sex(), c.sexValue) << c.sex.toStdString();
        EXPECT_EQ(pasted->hihokenshaName(), "見本花子");
        EXPECT_EQ(pasted->hihokenshaNameKana(), "ﾐﾎﾝﾊﾅｺ");
        EXPECT_EQ(pasted->birthday(), "1980/02/03");
        EXPECT_TRUE(pasted->hokenKind(0).isEmpty());
        EXPECT_TRUE(plenora::hosyouGlobals().g_SekkeiHenkoFlag);
    }
}

// The dialog as its table gives it, rendered in Japanese; with
// PLENORA_STORAGE_SCREENSHOT set to a PNG path, the picture of the
// documentation (open mode, the demo list) is written there.
TEST_F(Storage, rendersItsTableInJapanese)
{
    frmHosyou &s = open();
    withDialog(s.controls().btnDataLoad, [&](frmHosyou_DBAccess &d) {
        // The table holds the design; open mode differs from it only by its
        // buttons and the locked save-name box.
        EXPECT_EQ(platform::ui::doubles::tableMismatches(d, frmHosyou_DBAccess::controlTable()),
                  QStringList({QStringLiteral("btnSave: hidden"), QStringLiteral("btnDelete: placed elsewhere"),
                               QStringLiteral("btnReadClipboard: placed elsewhere"),
                               QStringLiteral("btnReadClipboard: shown"), QStringLiteral("btnCancel: placed elsewhere"),
                               QStringLiteral("txtKeyword: disabled")}));
        EXPECT_EQ(d.windowTitle(), "設計情報管理画面");
        EXPECT_EQ(QFontInfo(d.controls().lstHosyou->font()).family(), "IPAGothic");
        EXPECT_EQ(d.controls().txtKeyword->maxLength(), 32);
        d.controls().lstHosyou->setCurrentRow(0);
        QString png = qEnvironmentVariable("PLENORA_STORAGE_SCREENSHOT");
        QTemporaryDir dir;
        if (png.isEmpty())
            png = dir.filePath(QStringLiteral("storage.png"));
        ASSERT_TRUE(platform::ui::saveScreenshot(&d, png));
        EXPECT_EQ(QImage(png).size(), d.size());
    });
}
