#pragma once
// F1 field help: the anchor in the contents page of each control that has one,
// keyed by the control's id (resources/ResourceIds.h).
#include <optional>
#include <string>

namespace qv::help {

// The anchor ("#CallingProgram", ...) of the control; none for a control without one,
// whose F1 opens the contents page itself.
std::optional<std::string> FieldHelpAnchor(int controlId);

}  // namespace qv::help
