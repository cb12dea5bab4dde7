#pragma once

#include <string>

#include "form/controls.hpp"
#include "form/effects.hpp"

// The effects of a press in a fixed text form, one effect a line and its parts separated by tabs:
//
//   write    <control> <text>
//   message  warning|error <title> <text>
//   select   <control>
//   describe <control> <text>
//
// A control is named "AfgelegdKM_0" when it belongs to a control array, else "BerSnelheid". No
// effect's text holds a tab or a line break: results are digits and messages the form's own.
// The web page reads this form from its module, the native and WebAssembly builds compare in it
// byte for byte, and the form's tests show a press's effects in it.

namespace kadenzo {

std::string effectsText(const Effects& effects);

}  // namespace kadenzo
