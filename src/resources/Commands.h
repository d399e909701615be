// The program's commands as a table for the C++ side: id, action name, caption, hint.
// The same rows (CommandList.inc) give the hint strings of the resource file.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "resources/ResourceIds.h"

namespace qv::res {

struct Command {
    int id;
    std::string_view action;   // "FileOpen1"
    std::string_view caption;  // the action's caption, "&Open..."
    std::string_view hint;     // "Open|Opens an existing file", empty when none
};

inline constexpr std::array kCommands = {
#define QV_COMMAND(id, action, caption, hint) Command{id, action, caption, hint},
#include "resources/CommandList.inc"
#undef QV_COMMAND
};

constexpr bool CommandsAreInIdOrder() {
    for (std::size_t i = 0; i < kCommands.size(); ++i)
        if (kCommands[i].id != IDM_FIRST + static_cast<int>(i)) return false;
    return kCommands.back().id == IDM_LAST;
}
static_assert(CommandsAreInIdOrder(), "one row per command id, in id order");

constexpr const Command* FindCommand(int id) {
    for (const Command& c : kCommands)
        if (c.id == id) return &c;
    return nullptr;
}

}  // namespace qv::res
