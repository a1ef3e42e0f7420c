#pragma once

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace plenora {

class CLS_HOSYOU_INFO;

// The design-storage dialog "設計情報管理画面" as the coverage screen's storage
// doors use it: a new dialog for each press, shown modally, then asked what
// it did. The dialog itself (subsystem of the design storage) implements it
// and registers a factory with registerDesignStorageDialog.
class DesignStorageDialog
{
public:
    // What the dialog was asked to do (on entry) and what it did (after it closed).
    enum ActionMode : int {
        Closed = 0, // after: closed without opening, pasting or saving
        Open = 1,   // on entry: open mode; after: a saved design was opened
        Pasted = 2, // after: customer data was pasted from the clipboard
        Save = 3,   // on entry: save mode; after: the design was saved
    };

    virtual ~DesignStorageDialog();

    // The record the dialog saves (its cHosyouInfo). In save mode the screen
    // hands it the program's current design record itself, so both share one
    // record; not owned, it outlives the modal dialog.
    virtual void setHosyouInfo(CLS_HOSYOU_INFO *record) = 0;
    virtual void setActionMode(int mode) = 0;
    virtual int actionMode() const = 0;
    // The save name, handed in and out.
    virtual void setKeyword(const QString &keyword) = 0;
    virtual QString keyword() const = 0;
    // A new record copied from the dialog's own (after a paste); the caller owns it.
    virtual std::unique_ptr<CLS_HOSYOU_INFO> getHosyouInfo() const = 0;
    // Shows the dialog modally over `owner`; returns when it has closed.
    virtual void showModal(QWidget *owner) = 0;
};

// Makes a new storage dialog; the caller owns it and drops it after use.
using DesignStorageDialogFactory = std::function<std::unique_ptr<DesignStorageDialog>()>;

// Registers the storage dialog (an empty function removes it). Main thread only.
void registerDesignStorageDialog(DesignStorageDialogFactory factory);
// A new dialog, or nullptr while none is registered.
std::unique_ptr<DesignStorageDialog> createDesignStorageDialog();

} // namespace plenora
