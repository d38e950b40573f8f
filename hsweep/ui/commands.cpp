#include "commands.h"

#include "window_texts.h"

namespace hsweep::ui {
namespace {

using enum TCommand;

// In the order of TCommand.
constexpr TCommandInfo kCommands[] = {
    {StartScan, "miStartScan", "&Start Scanning", "Ctrl+Alt+S", "", false},
    {ToolStartScan, "tbStartScan", "Start Scanning", "", "Start Scanning", false},
    {LoadCustomList, "miLoadCustomList", "&Load Custom List...", "", "Open custom ip list", false},
    {SaveCustomList, "miSaveCustomList", "Save &Custom List...", "", "", false},
    {Export, "miExport", "&Export...", "", "", false},
    {Exit, "miExit", "E&xit", "", "Exit the program", false},
    {RemoveItem, "aRemoveItem", "&Remove Selected Item", "Ctrl+Del", "Remove the selected item",
     false},
    {RemoveAllItems, "miRemoveAllItems", "R&emove All Items", "", "Remove all items", false},
    {AddNewIP, "aAddNewIP", "&Add New IP", "", "", false},
    {CopyStartIP, "miCopyStartIP", "&Copy Start IP", "", "Copy Start IP to End IP", false},
    {FillIP, "miFillIP", "&Fill IP by local host", "", "", false},
    {Options, "miOptions", "&Options...", "Ctrl+O", "Options (Ctrl + O)", false},
    {ShowGridLines, "miShowGridLines", "Show &Grid Lines", "", "", true},
    {OpenIP, "aOpenIP", "&Open the IP...", "", "Open the IP", false},
    // The menu says it as the check box beside the list does.
    {HideDeadHosts, "miHidedeadhosts", "&Hide Dead Hosts", "", "", true},
    {AutoSize, "miAutoSize", "&Auto Size Columns", "", "", false},
    {OnlineHelp, "miOnlineHelp", "Online &Help", "", "Online help", false},
    {Homepage, "miHomepage", "Home&page", "", "Hostsweep Website", false},
    {About, "miAbout", "&About...", "", "", false},
};
static_assert(std::size(kCommands) == kCommandCount);

constexpr bool InOrder() {
    for (size_t i = 0; i < kCommandCount; ++i) {
        if (static_cast<size_t>(kCommands[i].Id) != i) return false;
    }
    return true;
}
static_assert(InOrder());

TBarEntry C(TCommand id) {
    return {false, id};
}
const TBarEntry kSeparator{true, StartScan};

}  // namespace

const TCommandInfo& CommandInfo(TCommand id) {
    return kCommands[static_cast<size_t>(id)];
}

const std::vector<TMenu>& Menus() {
    static const std::vector<TMenu> menus = {
        {"mnuFile",
         "&File",
         {C(StartScan), kSeparator, C(LoadCustomList), C(SaveCustomList), C(Export), kSeparator,
          C(Exit)}},
        {"mnuEdit",
         "&Edit",
         {C(RemoveItem), C(RemoveAllItems), C(AddNewIP), kSeparator, C(CopyStartIP), C(FillIP),
          kSeparator, C(Options)}},
        {"mnuView", "&View", {C(ShowGridLines), C(OpenIP), C(HideDeadHosts), C(AutoSize)}},
        {"mnuHelp", "&Help", {C(OnlineHelp), C(Homepage), kSeparator, C(About)}},
    };
    return menus;
}

const std::vector<TBarEntry>& ToolBar() {
    static const std::vector<TBarEntry> bar = {
        C(ToolStartScan), kSeparator,        C(LoadCustomList), kSeparator,
        C(RemoveItem),    C(RemoveAllItems), kSeparator,        C(CopyStartIP),
        C(OpenIP),        kSeparator,        C(Options),        kSeparator,
        C(OnlineHelp),    C(Homepage),       kSeparator,        C(Exit),
    };
    return bar;
}

TCommandStates CommandStates(const TWindowFacts& facts) {
    TCommandStates states;
    states[AddNewIP].Enabled = facts.CustomList;
    states[SaveCustomList].Enabled = facts.CustomList && facts.Rows > 0;
    states[RemoveItem].Enabled = facts.Selected;
    states[OpenIP].Enabled = facts.Selected;
    states[ShowGridLines].Checked = facts.ShowGridLines;
    states[HideDeadHosts].Checked = facts.HideDeadHosts;
    // One toggle: the menu item and the tool button say what a press does now.
    states.StartCaption = facts.Running ? kStopButton : CommandInfo(StartScan).Caption;
    states.ToolStartCaption = facts.Running ? kStopButton : kStartButton;
    states.StartImage = facts.Running ? kStopImage : kStartImage;
    return states;
}

}  // namespace hsweep::ui
