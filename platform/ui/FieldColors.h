#pragma once

#include "platform/ui/VbColor.h"

class QWidget;

namespace platform::ui {

// Sets a control's background as the designs give it. Text boxes and lists
// paint their field, labels, frames, check and option boxes their whole
// area, buttons their face. The colour is set in every palette group, the
// disabled one included, so that a disabled control shows it too.
void setBackColor(QWidget *control, const VbColor &colour);

// Sets a control's text colour for the enabled states; a disabled control
// keeps the desktop's grey text.
void setForeColor(QWidget *control, const VbColor &colour);

// Opens or locks an entry field: enabled with the open colour, or disabled
// with the locked colour, always both together. The text is not touched.
void setFieldOpen(QWidget *control, bool open, const VbColor &openColour = colours::openField,
                  const VbColor &lockedColour = colours::lockedField);

} // namespace platform::ui
