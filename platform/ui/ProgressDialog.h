#pragma once

#include <QString>

#include <memory>

class QObject;
class QProgressDialog;
class QWidget;

namespace platform::ui {

struct ProgressRequest
{
    QString title;
    QString text;
};

// An application-modal dialog that says what the program is waiting for, with a
// moving bar and a "キャンセル" button, over the active window. The rest of
// the program's windows take no input while it is open, but repaint: from
// open() on, also in the moment before the dialog shows, a click or a key
// meant for them is dropped, so that a second click on the button that
// started the wait starts nothing while it runs.
//
//   auto &progress = seams().progressDialog();
//   progress.open({u"印刷中"_s, u"帳票を印刷しています。…"_s});
//   while (!done())
//       if (!progress.pass(25)) break;   // the user pressed キャンセル
//   progress.close();
class ProgressDialog
{
public:
    virtual ~ProgressDialog() = default;
    virtual void open(const ProgressRequest &request) = 0;
    // Lets up to `ms` milliseconds pass while the dialog answers; false once
    // the user pressed the cancel button (or closed the dialog).
    virtual bool pass(int ms) = 0;
    virtual void close() = 0;
};

class DesktopProgressDialog final : public ProgressDialog
{
public:
    DesktopProgressDialog();
    ~DesktopProgressDialog() override;
    void open(const ProgressRequest &request) override;
    bool pass(int ms) override;
    void close() override;
    // The open dialog (nullptr while none is open), for a screenshot.
    QWidget *window() const;

private:
    std::unique_ptr<QProgressDialog> m_dialog;
    std::unique_ptr<QObject> m_shield;
};

} // namespace platform::ui
