#pragma once

// A small form built on the kit the way the screens are, used by the form
// kit's tests only.

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Form.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

class frmExample : public platform::ui::Form
{
    Q_OBJECT
public:
    explicit frmExample(QWidget *owner = nullptr)
        : Form(owner)
    {
    }

    // Every event the form's handlers saw, in order ("Validate:txtYubin").
    QStringList log;
    // Set to keep the window open when the close box is used.
    bool refuseCloseBox = false;
    QList<platform::ui::UnloadMode> unloadModes;
    int loads = 0;
    // Counts the Click of each list at the moment it ran.
    int eraClicks = 0;
    // Design names the tab table did not find (none, when the design is right).
    QStringList missingTabStops;

    QLabel *lbTitle = nullptr;
    platform::ui::ControlArray<QFrame> Frame1{QStringLiteral("Frame1")};
    platform::ui::TextBox *txtYubin = nullptr;         // postal code: 3 digits or empty
    platform::ui::TextBox *txtName = nullptr;          // 12 characters
    platform::ui::MultiLineTextBox *txtBiko = nullptr; // 8 characters, two lines
    platform::ui::TextBox *txtLocked = nullptr;        // filled from the design, locked
    platform::ui::ComboBox *cbEra = nullptr;
    platform::ui::CheckBox *chkAgree = nullptr;
    platform::ui::OptionButton *optMale = nullptr;
    platform::ui::OptionButton *optFemale = nullptr;
    platform::ui::TextBox *txtPage2 = nullptr; // on the hidden second page
    QPushButton *btnNext = nullptr;
    QPushButton *btnExit = nullptr;
    QPushButton *btnHidden = nullptr;
    QPushButton *btnOff = nullptr;
    platform::ui::Label *lblHelp = nullptr; // a help link

protected:
    void createControls() override;
    void Form_Load() override;
    void Form_QueryUnload(bool &cancel, platform::ui::UnloadMode mode) override;
    bool Form_KeyDown(QKeyEvent &event) override;
    bool previewsShortcut(const QKeyEvent &event) const override;

private:
    static bool isExportKey(const QKeyEvent &event);
    void txtYubin_Validate(bool &cancel);
};
