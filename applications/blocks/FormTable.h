#pragma once

#include "platform/ui/ControlTable.h"

// Short names for the rows of the application forms' control tables (the
// frame's and each product's page 2): places in pixels of the paper
// pictures, input modes, states, alignments and kinds.
//
//   using namespace plenora::application::table;
//   {Text, u"txtSubstituteName", {}, u"pnlPage2", {}, px(320, 32, 150, 22), 10, Hira, Locked, 40, false, Left},
namespace plenora::application::table {

// A place given in pixels (15 twips each).
constexpr platform::ui::TwipsPlace px(int x, int y, int w, int h) { return {x * 15, y * 15, w * 15, h * 15}; }

inline constexpr auto Hira = platform::ui::ImeMode::Hiragana;
inline constexpr auto HalfKana = platform::ui::ImeMode::KatakanaHalf;
inline constexpr auto Kata = platform::ui::ImeMode::Katakana;
inline constexpr auto None = platform::ui::ImeMode::NoControl;
inline constexpr auto Open = platform::ui::ControlState::Open;
inline constexpr auto Locked = platform::ui::ControlState::Locked;
inline constexpr auto Off = platform::ui::ControlState::Disabled;
inline constexpr Qt::Alignment Centre = Qt::AlignHCenter | Qt::AlignVCenter;
inline constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
inline constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;
inline constexpr auto Text = platform::ui::ControlKind::TextBox;
inline constexpr auto Multi = platform::ui::ControlKind::MultiLineTextBox;
inline constexpr auto List = platform::ui::ControlKind::ComboBox;
inline constexpr auto Tick = platform::ui::ControlKind::CheckBox;
inline constexpr auto Button = platform::ui::ControlKind::Button;
inline constexpr auto Panel = platform::ui::ControlKind::Panel;

} // namespace plenora::application::table
