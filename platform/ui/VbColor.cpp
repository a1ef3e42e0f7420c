/*
 * Turns colour literals such as &H0000FF& into QColor values. Parsing and checking happen in
 * fromLiteral, which throws UiError on bad text; resolve later either unpacks three bytes or maps
 * a system index through a fixed table to a palette colour. As the palette is consulted only then,
 * one system VbColor can give different colours under different palettes.
 */
#include "platform/ui/VbColor.h"

#include "platform/ui/UiError.h"

#include <QGuiApplication>

#include <array>

namespace platform::ui {

namespace {

// The system colours of the original platform, by index, and the palette
// role that plays the same part on this desktop.
constexpr std::array<SystemColour, 25> systemColours{{
    {0x00, "vbScrollBars", QPalette::Active, QPalette::Button},
    {0x01, "vbDesktop", QPalette::Active, QPalette::Dark},
    {0x02, "vbActiveTitleBar", QPalette::Active, QPalette::Highlight},
    {0x03, "vbInactiveTitleBar", QPalette::Inactive, QPalette::Mid},
    {0x04, "vbMenuBar", QPalette::Active, QPalette::Window},
    {0x05, "vbWindowBackground", QPalette::Active, QPalette::Base},
    {0x06, "vbWindowFrame", QPalette::Active, QPalette::Shadow},
    {0x07, "vbMenuText", QPalette::Active, QPalette::WindowText},
    {0x08, "vbWindowText", QPalette::Active, QPalette::Text},
    {0x09, "vbTitleBarText", QPalette::Active, QPalette::HighlightedText},
    {0x0A, "vbActiveBorder", QPalette::Active, QPalette::Window},
    {0x0B, "vbInactiveBorder", QPalette::Active, QPalette::Window},
    {0x0C, "vbApplicationWorkspace", QPalette::Active, QPalette::Dark},
    {0x0D, "vbHighlight", QPalette::Active, QPalette::Highlight},
    {0x0E, "vbHighlightText", QPalette::Active, QPalette::HighlightedText},
    {0x0F, "vbButtonFace", QPalette::Active, QPalette::Button},
    {0x10, "vbButtonShadow", QPalette::Active, QPalette::Dark},
    {0x11, "vbGrayText", QPalette::Disabled, QPalette::Text},
    {0x12, "vbButtonText", QPalette::Active, QPalette::ButtonText},
    {0x13, "vbInactiveCaptionText", QPalette::Disabled, QPalette::WindowText},
    {0x14, "vb3DHighlight", QPalette::Active, QPalette::Light},
    {0x15, "vb3DDKShadow", QPalette::Active, QPalette::Shadow},
    {0x16, "vb3DLight", QPalette::Active, QPalette::Midlight},
    {0x17, "vbInfoText", QPalette::Active, QPalette::ToolTipText},
    {0x18, "vbInfoBackground", QPalette::Active, QPalette::ToolTipBase},
}};

} // namespace

// Looks entries up by position, so the table must stay in index order without gaps. A negative
// index, or one of 25 and above, gives false and leaves `out` untouched; a null `out` asks only
// whether the index exists.
bool systemColour(int index, SystemColour *out)
{
    if (index < 0 || index >= static_cast<int>(systemColours.size()))
        return false;
    if (out)
        *out = systemColours[static_cast<std::size_t>(index)];
    return true;
}

VbColor VbColor::fromLiteral(QStringView literal)
{
    QStringView s = literal.trimmed();
    if (s.endsWith(u'&'))
        s.chop(1);
    // Measured after the closing & is gone: 3 to 10 characters are &H plus one to eight digits, as
    // many as 32 bits hold.
    if (!s.startsWith(u"&H", Qt::CaseInsensitive) || s.size() < 3 || s.size() > 10)
        throw UiError(UiError::Code::BadArgument, QStringLiteral("colour literal %1").arg(literal));
    bool ok = false;
    const quint32 value = s.mid(2).toUInt(&ok, 16);
    if (!ok)
        throw UiError(UiError::Code::BadArgument, QStringLiteral("colour literal %1").arg(literal));
    const VbColor colour(value);
    // An unknown system index is refused while parsing, where the literal is still at hand for the
    // message.
    if (colour.isSystem() && !systemColour(colour.systemIndex(), nullptr))
        throw UiError(UiError::Code::BadArgument, QStringLiteral("system colour %1").arg(literal));
    return colour;
}

// For a plain colour the top byte is ignored: &HFF8000& gives red 0, green 128, blue 255. An
// unknown system index gives an invalid QColor instead of an exception.
QColor VbColor::resolve(const QPalette &palette) const
{
    if (isSystem()) {
        SystemColour sys{};
        if (!systemColour(systemIndex(), &sys))
            return {};
        return palette.color(sys.group, sys.role);
    }
    // &H00bbggrr&: red in the low byte.
    return QColor(static_cast<int>(m_value & 0xFF), static_cast<int>((m_value >> 8) & 0xFF),
                  static_cast<int>((m_value >> 16) & 0xFF));
}

// Reads the application palette on each call, so a QColor the caller keeps does not follow a later
// palette change.
QColor VbColor::resolve() const { return resolve(QGuiApplication::palette()); }

VbColor vbColor(QStringView literal) { return VbColor::fromLiteral(literal); }

} // namespace platform::ui
