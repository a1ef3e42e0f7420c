#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace plenora {

// The forms the coverage screen opens by name (the report selection
// "frmHosyou_PrintCtrl" and the application forms "frmMousikomi_DI" …) and
// the saved application entries it releases when it is left
// ("g_Hensyu_CT" …). Each form's own library registers itself here; the
// screen only knows the names.
namespace HosyouForms {

// Shows a form modally over `owner` (its one program-wide instance) and
// returns when it has closed.
using Show = std::function<void(QWidget *owner)>;

// Registers the form of `name` (an empty function removes it). Main thread only.
void registerForm(const QString &name, Show show);
bool isRegistered(const QString &name);
// Shows the registered form; false when none is registered under `name`.
bool show(const QString &name, QWidget *owner);

// Drops the saved entries of one product's application form.
using Release = std::function<void()>;

// Registers how the saved entries of `name` are dropped (an empty function
// removes it). Main thread only.
void registerSavedEntries(const QString &name, Release release);
bool hasSavedEntries(const QString &name);
// Drops the saved entries of every registered product.
void releaseSavedEntries();

} // namespace HosyouForms
} // namespace plenora
