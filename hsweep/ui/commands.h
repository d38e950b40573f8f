// The window's commands as data: every menu item and tool button with its caption, shortcut,
// hint and image, the menus and the tool bar in their order, and which commands are enabled
// or checked in which state of the window. A front end builds its menus, tool bar and key
// bindings from these tables and asks CommandStates after every change; it keeps no captions
// or rules of its own.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace hsweep::ui {

enum class TCommand {
    StartScan,      // the File menu's item: one toggle with the Stop button
    ToolStartScan,  // the tool bar's first button: the same toggle
    LoadCustomList,
    SaveCustomList,
    Export,
    Exit,
    RemoveItem,
    RemoveAllItems,
    AddNewIP,
    CopyStartIP,
    FillIP,
    Options,
    ShowGridLines,
    OpenIP,
    HideDeadHosts,
    AutoSize,
    OnlineHelp,
    Homepage,
    About,
};
inline constexpr size_t kCommandCount = static_cast<size_t>(TCommand::About) + 1;

struct TCommandInfo {
    TCommand Id;
    const char* Name;      // the control's name ("miStartScan"), as tests and tools find it
    const char* Caption;   // with "&" before the mnemonic
    const char* Shortcut;  // "Ctrl+Alt+S", "" for none
    const char* Hint;      // tool tip, "" for none
    bool Checkable;
};

const TCommandInfo& CommandInfo(TCommand id);

// One place of a menu or the tool bar: a command or a separator.
struct TBarEntry {
    bool Separator = false;
    TCommand Command = TCommand::StartScan;
};
struct TMenu {
    const char* Name;     // "mnuFile"
    const char* Caption;  // "&File"
    std::vector<TBarEntry> Entries;
};
const std::vector<TMenu>& Menus();
const std::vector<TBarEntry>& ToolBar();

// Images of the Start/Stop toggle: 5 start, 7 stop.
inline constexpr int kStartImage = 5;
inline constexpr int kStopImage = 7;

// What decides the commands' states.
struct TWindowFacts {
    bool Running = false;     // Stop shows in the Start button's place
    bool CustomList = false;  // "Customize IP List" is checked
    size_t Rows = 0;          // rows of the list (all of them, shown or filtered)
    bool Selected = false;    // a row is selected
    bool ShowGridLines = false;
    bool HideDeadHosts = false;
};

struct TCommandState {
    bool Enabled = true;
    bool Checked = false;
};

struct TCommandStates {
    std::array<TCommandState, kCommandCount> States{};
    // The toggle: the menu item's caption, the tool button's caption and hint, and the image
    // both show.
    std::string StartCaption;
    std::string ToolStartCaption;
    int StartImage = kStartImage;

    const TCommandState& operator[](TCommand id) const { return States[static_cast<size_t>(id)]; }
    TCommandState& operator[](TCommand id) { return States[static_cast<size_t>(id)]; }
};

TCommandStates CommandStates(const TWindowFacts& facts);

}  // namespace hsweep::ui
