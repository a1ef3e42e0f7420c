#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <QStringView>

namespace platform::ui {

// A colour as the form designs write it: "&H0000FFFF&" is a BGR value
// (&H00bbggrr&, so that one is yellow); "&H8000000B&" and the like, with
// the top bit set, name a system colour by its index, which maps to a role of
// the desktop's palette.
class VbColor
{
public:
    // Parses "&H00FFC0C0&", "&H8000000B&", "&HFF&" (the trailing "&" is
    // optional). Throws UiError (BadArgument) on anything else.
    static VbColor fromLiteral(QStringView literal);
    static constexpr VbColor fromValue(quint32 value) { return VbColor(value); }

    quint32 value() const { return m_value; }
    bool isSystem() const { return (m_value & 0x80000000u) != 0; }
    // Index of the system colour (only for isSystem()).
    int systemIndex() const { return static_cast<int>(m_value & 0x00FFFFFFu); }

    // The colour itself; system colours are looked up in `palette`.
    QColor resolve(const QPalette &palette) const;
    // The colour against the application's palette.
    QColor resolve() const;

    bool operator==(const VbColor &) const = default;

private:
    constexpr explicit VbColor(quint32 value)
        : m_value(value)
    {
    }
    quint32 m_value;
};

// Shorthand: vbColor(u"&H0000FFFF&").
VbColor vbColor(QStringView literal);

// The palette role (and group) that stands for a system colour, by the
// system colour's name; false when the index is unknown.
struct SystemColour
{
    int index;
    const char *name; // the constant's name, "vbInactiveBorder"
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};
bool systemColour(int index, SystemColour *out);

// Colours the forms use by meaning.
namespace colours {
// An open field the operator fills: yellow.
inline constexpr VbColor openField = VbColor::fromValue(0x0000FFFFu);
// A locked field: the system colour of the inactive border (grey).
inline constexpr VbColor lockedField = VbColor::fromValue(0x8000000Bu);
// The background of a text box: the system window colour.
inline constexpr VbColor windowBackground = VbColor::fromValue(0x80000005u);
} // namespace colours

} // namespace platform::ui
