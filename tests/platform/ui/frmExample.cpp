/*
 * Builds a small form whose event handlers append a line to one shared log, so the sequence of
 * events can be read back afterwards. createControls makes the widgets, gives them their names,
 * sets the tab order and attaches the handlers, in that order, since the later steps refer to
 * widgets by pointer or name. The handlers then only write to the log and a few counters; the
 * postal code check and the close handler can also set a cancel flag. One shared key test decides
 * both the key handler and the shortcut preview.
 */
#include "frmExample.h"

#include "platform/ui/FieldColors.h"
#include "platform/ui/LegacyFonts.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/Twips.h"

#include <QKeyEvent>
#include <QRegularExpression>

using namespace platform::ui;

namespace {

// Returns the pointer with its own type, so creating, naming and positioning fit in one assignment
// to a typed member. The name becomes the object name, which the focus handlers log; the strings
// in the tab table and the hand cursor list are spelled the same way, so a rename has to be made
// in each place.
template <class T>
T *place(T *control, const char *name, int left, int top, int width, int height)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(twipsRect(left, top, width, height));
    return control;
}

} // namespace

void frmExample::createControls()
{
    setWindowTitle(QStringLiteral("申込書_テスト"));
    setFixedSize(twipsToPixels(9000), twipsToPixels(6000));
    setFont(legacyFont(QStringLiteral("ＭＳ Ｐゴシック"), 9.75));
    setBackColor(this, vbColor(u"&H00FECCCC&"));
    setKeyPreview(true);

    lbTitle = place(new QLabel(QStringLiteral("被保険者の氏名（漢字）"), this), "lbTitle", 120, 60, 4500, 330);
    lbTitle->setFont(legacyFont(QStringLiteral("ＭＳ Ｐゴシック"), 14.25, true));

    // Two pages at the same place, one shown at a time.
    for (int page = 0; page < 2; ++page) {
        auto *frame = Frame1.add(page, new QFrame(this));
        frame->setGeometry(twipsRect(120, 480, 8700, 3600));
        setBackColor(frame, vbColor(u"&H80000005&"));
        // Only page 0 starts visible. Nothing here shows page 1, so txtPage2, its child, stays
        // hidden with it although it has a tab position and focus handlers.
        frame->setVisible(page == 0);
    }
    // Children of a page are placed relative to it: txtYubin at 120,120 inside a frame at 120,480
    // lies at 240,600 twips on the form.
    QFrame *page1 = Frame1(0);
    txtYubin = place(new TextBox(page1), "txtYubin", 120, 120, 900, 315);
    txtYubin->setMaxLength(3);
    txtYubin->setImeMode(ImeMode::Off);
    txtName = place(new TextBox(page1), "txtName", 1200, 120, 4200, 315);
    txtName->setMaxLength(12);
    txtName->setImeMode(ImeMode::Hiragana);
    txtLocked = place(new TextBox(page1), "txtLocked", 120, 600, 3000, 315);
    txtLocked->setText(QStringLiteral("設計書から"));
    txtBiko = place(new MultiLineTextBox(page1), "txtBiko", 3300, 600, 2100, 630);
    txtBiko->setMaxLength(8);
    cbEra = place(new ComboBox(page1), "cbEra", 120, 1400, 1500, 315);
    cbEra->addItems({QStringLiteral("大正"), QStringLiteral("昭和"), QStringLiteral("平成"), QStringLiteral("令和")});
    chkAgree = place(new CheckBox(QStringLiteral("同意する"), page1), "chkAgree", 1800, 1400, 1800, 315);
    optMale = place(new OptionButton(QStringLiteral("男性"), page1), "optMale", 3800, 1400, 900, 315);
    optFemale = place(new OptionButton(QStringLiteral("女性"), page1), "optFemale", 4800, 1400, 900, 315);
    txtPage2 = place(new TextBox(Frame1(1)), "txtPage2", 120, 120, 3000, 315);

    btnNext = place(new QPushButton(QStringLiteral("次へ(&N)"), this), "btnNext", 120, 4300, 1800, 370);
    // "&E" would take Alt+E, which the form keeps for the export.
    btnExit = place(new QPushButton(QStringLiteral("終了(&E)"), this), "btnExit", 2000, 4300, 1800, 370);
    btnHidden = place(new QPushButton(QStringLiteral("貼り付け"), this), "btnHidden", 3900, 4300, 1800, 370);
    // Hidden here, as btnOff is disabled below, yet both keep their places 7 and 8 in the tab
    // table.
    btnHidden->setVisible(false);
    btnOff = place(new QPushButton(QStringLiteral("前へ"), this), "btnOff", 5800, 4300, 1800, 370);
    btnOff->setEnabled(false);
    lblHelp = place(new Label(QStringLiteral("ヘルプ"), this), "lblHelp", 7700, 4300, 900, 315);

    for (TextBox *box : {txtYubin, txtName})
        setFieldOpen(box, true);
    setFieldOpen(txtLocked, false);

    // Tab order of the design: deliberately not the order of creation.
    missingTabStops = applyTabOrder(this, {{QStringLiteral("btnExit"), 9},
                                           {QStringLiteral("txtName"), 2},
                                           {QStringLiteral("txtYubin"), 1},
                                           {QStringLiteral("txtLocked"), 3},
                                           {QStringLiteral("txtBiko"), 4},
                                           {QStringLiteral("cbEra"), 5},
                                           {QStringLiteral("txtPage2"), 6},
                                           {QStringLiteral("btnHidden"), 7},
                                           {QStringLiteral("btnOff"), 8},
                                           {QStringLiteral("btnNext"), 10},
                                           {QStringLiteral("Frame1(0)"), 11},
                                           {QStringLiteral("chkAgree"), 12},
                                           {QStringLiteral("optMale"), 13},
                                           {QStringLiteral("optFemale"), 14}});

    onValidate(txtYubin, [this](bool &cancel) { txtYubin_Validate(cancel); });
    // The element type is spelled out because the pointers have different classes and no common
    // type would be deduced. txtLocked, btnHidden, btnOff and lblHelp are left out, so their focus
    // changes add nothing to the log.
    for (QWidget *w : std::initializer_list<QWidget *>{txtYubin, txtName, txtBiko, cbEra, chkAgree, optMale, optFemale,
                                                       txtPage2, btnNext, btnExit}) {
        // Captured by value below, because the handlers run long after this loop variable is gone.
        const QString name = w->objectName();
        onGotFocus(w, [this, name] { log << QStringLiteral("GotFocus:") + name; });
        onLostFocus(w, [this, name] { log << QStringLiteral("LostFocus:") + name; });
    }
    selectAllOnFocus(txtYubin);
    selectAllOnFocus(txtName);
    onKeyUp(txtName, [this](QKeyEvent &e) {
        if (e.key() == Qt::Key_Return)
            log << QStringLiteral("KeyUp:Enter:txtName");
        return false;
    });
    // Enter in the postal box asks a question (a handler opening a message box).
    onKeyUp(txtYubin, [this](QKeyEvent &e) {
        if (e.key() == Qt::Key_Return) {
            // Written before the box opens, with "answered" after the call returns, so events
            // logged while the question is up fall between the two. The answer itself is not used.
            log << QStringLiteral("ask");
            msgBox(QStringLiteral("郵便番号を確認しますか？"), MsgButtons::OKCancel, MsgIcon::Question,
                   QStringLiteral("確認"));
            log << QStringLiteral("answered");
        }
        return false;
    });

    connect(btnNext, &QPushButton::clicked, this, [this] { log << QStringLiteral("Click:btnNext"); });
    connect(lblHelp, &Label::Click, this, [this] { log << QStringLiteral("Click:lblHelp"); });
    connect(btnExit, &QPushButton::clicked, this, [this] { log << QStringLiteral("Click:btnExit"); });
    connect(cbEra, &ComboBox::Click, this, [this] {
        // Counted before the log line is written; the line carries the list index read when the
        // handler runs, not when it was connected.
        ++eraClicks;
        log << QStringLiteral("Click:cbEra:%1").arg(cbEra->listIndex());
    });
    connect(chkAgree, &CheckBox::Click, this,
            [this] { log << QStringLiteral("Click:chkAgree:%1").arg(chkAgree->value()); });
    connect(optMale, &OptionButton::Click, this, [this] { log << QStringLiteral("Click:optMale"); });
    connect(optFemale, &OptionButton::Click, this, [this] { log << QStringLiteral("Click:optFemale"); });
    setHandCursor({QStringLiteral("btnNext"), QStringLiteral("btnExit")});
}

void frmExample::Form_Load()
{
    ++loads;
    log << QStringLiteral("Load");
}

// Accepts an empty box or exactly three ASCII digits: "123" passes, while "12" and full-width
// digits are cleared and cancelled. As the text is emptied on refusal, a second validation without
// new input passes. cancel is only ever set to true, never reset.
void frmExample::txtYubin_Validate(bool &cancel)
{
    log << QStringLiteral("Validate:txtYubin");
    // Static, so the pattern is built on the first call and reused.
    static const QRegularExpression threeDigits(QStringLiteral("^[0-9]{3}$"));
    const QString text = txtYubin->text();
    if (!text.isEmpty() && !threeDigits.match(text).hasMatch()) {
        txtYubin->setText(QString());
        cancel = true;
    }
}

// Records the mode before deciding, so refused attempts appear in unloadModes and the log too.
// Only ControlMenu combined with refuseCloseBox cancels; in other cases cancel keeps the value it
// came with.
void frmExample::Form_QueryUnload(bool &cancel, UnloadMode mode)
{
    unloadModes << mode;
    log << QStringLiteral("QueryUnload:%1").arg(static_cast<int>(mode));
    if (mode == UnloadMode::ControlMenu && refuseCloseBox)
        cancel = true;
}

// Either modifier is enough, and extra ones do not matter: Ctrl+E, Alt+E and Ctrl+Shift+E match,
// plain E does not.
bool frmExample::isExportKey(const QKeyEvent &event)
{
    return event.key() == Qt::Key_E && (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// Returns true only for the export key, after logging it; other keys return false and leave no
// trace in the log.
bool frmExample::Form_KeyDown(QKeyEvent &event)
{
    if (isExportKey(event)) {
        log << QStringLiteral("export");
        return true;
    }
    return false;
}

// Uses the same test as Form_KeyDown, so the two cannot disagree about which keys belong to the
// form. It has no side effect: the export is logged only in Form_KeyDown.
bool frmExample::previewsShortcut(const QKeyEvent &event) const { return isExportKey(event); }
