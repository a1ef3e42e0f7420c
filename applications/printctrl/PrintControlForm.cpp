/*
 * Wires the behaviour that the print dialogs have in common, while a derived form supplies the
 * controls and the two actions. The export button and the export keys both end in
 * OutputToExcelFile; the print button goes to cmdPrint_Click.
 */
#include "applications/printctrl/PrintControlForm.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/FieldColors.h"
#include "platform/ui/LegacyFonts.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/VbColor.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace plenora {

using namespace platform::ui;

kit::OutputTexts PrintControlForm::printControlTexts()
{
    kit::OutputTexts texts;
    texts.question = QStringLiteral("印刷を実行します。\n専用台紙がセットされていますか？");
    texts.questionTitle = QStringLiteral("印刷用紙の確認");
    texts.done = QStringLiteral("帳票を出力しました。");
    texts.doneTitle = QStringLiteral("帳票出力完了");
    texts.failed = QStringLiteral("帳票の出力に失敗しました。");
    texts.failedTitle = QStringLiteral("帳票出力エラー");
    texts.failedIsCritical = true;
    return texts;
}

// Call it once the form's controls exist: lblOsirese1 is looked up by name and used at once.
void PrintControlForm::setUpPrintControl(const SharedControls &c)
{
    setFont(platform::ui::formFont(9.75));
    setKeyPreview(true);
    auto *note = findChild<QLabel *>(QStringLiteral("lblOsirese1"));
    note->setFont(platform::ui::formFont(9.75, true));
    setForeColor(note, VbColor::fromValue(0x000000FFu));
    // Captures the struct by value, because the caller may pass a temporary that is gone when the
    // click arrives.
    connect(c.chkIkou, &CheckBox::Click, this, [c] {
        const bool on = c.chkIkou->value() == 1;
        c.optKeiyaku70Dn->setEnabled(on);
        c.optKeiyaku70Up->setEnabled(on);
    });
    connect(c.cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(c.cmdFileout, &QPushButton::clicked, this, [this] { OutputToExcelFile(); });
    connect(c.cmdClose, &QPushButton::clicked, this, [this] { unload(); });
}

// Must accept the same keys as Form_KeyDown, so both ask isExportKey.
bool PrintControlForm::previewsShortcut(const QKeyEvent &event) const
{
    return kit::isExportKey(event.key(), event.modifiers());
}

bool PrintControlForm::Form_KeyDown(QKeyEvent &event)
{
    if (!kit::isExportKey(event.key(), event.modifiers()))
        return false;
    OutputToExcelFile();
    return true;
}

} // namespace plenora
