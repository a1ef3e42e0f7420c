#pragma once

class QCoreApplication;
class QTranslator;

namespace platform::ui {

// Installs Qt's own Japanese texts (standard dialogs, buttons, the texts Qt
// widgets show) in `app`, with the few texts of the save and print dialogs
// that Qt's translation lacks: the system speaks Japanese whatever the
// desktop's language. Called once at start, after the application object exists.
// Returns the installed translator (owned by `app`), or nullptr with a
// warning when Qt's translations are not installed (the package
// qt6-translations-l10n); Qt then speaks English.
QTranslator *installQtTranslations(QCoreApplication &app);

} // namespace platform::ui
