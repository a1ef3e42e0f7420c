/*
 * Reads and writes the clipboard through QGuiApplication, so the application object must exist
 * before either call.
 */
#include "platform/ui/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform::ui {

QString DesktopClipboard::text() { return QGuiApplication::clipboard()->text(); }

void DesktopClipboard::setText(const QString &text) { QGuiApplication::clipboard()->setText(text); }

} // namespace platform::ui
