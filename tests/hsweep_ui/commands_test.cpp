// The command tables: captions, shortcuts and hints, the menus and the tool bar, and which
// commands are enabled in which state.
#include <gtest/gtest.h>

#include <set>

#include "commands.h"
#include "window_texts.h"

namespace hsweep::ui {
namespace {

using enum TCommand;

TEST(CommandsTest, CaptionsShortcutsAndHints) {
    struct Case {
        TCommand id;
        const char* caption;
        const char* shortcut;
        const char* hint;
    };
    const Case cases[] = {
        {StartScan, "&Start Scanning", "Ctrl+Alt+S", ""},
        {ToolStartScan, "Start Scanning", "", "Start Scanning"},
        {LoadCustomList, "&Load Custom List...", "", "Open custom ip list"},
        {RemoveItem, "&Remove Selected Item", "Ctrl+Del", "Remove the selected item"},
        {RemoveAllItems, "R&emove All Items", "", "Remove all items"},
        {CopyStartIP, "&Copy Start IP", "", "Copy Start IP to End IP"},
        {Options, "&Options...", "Ctrl+O", "Options (Ctrl + O)"},
        {HideDeadHosts, "&Hide Dead Hosts", "", ""},
        {OnlineHelp, "Online &Help", "", "Online help"},
        {Homepage, "Home&page", "", "Hostsweep Website"},
        {Exit, "E&xit", "", "Exit the program"},
    };
    for (const Case& c : cases) {
        const TCommandInfo& info = CommandInfo(c.id);
        EXPECT_STREQ(info.Caption, c.caption) << info.Name;
        EXPECT_STREQ(info.Shortcut, c.shortcut) << info.Name;
        EXPECT_STREQ(info.Hint, c.hint) << info.Name;
    }
}

// The menu item says what the check box beside the list says, mnemonic aside.
TEST(CommandsTest, TheHideDeadHostsItemMatchesItsCheckBox) {
    std::string caption = CommandInfo(HideDeadHosts).Caption;
    std::erase(caption, '&');
    EXPECT_EQ(caption, kHideDeadHostsBox);
    EXPECT_TRUE(CommandInfo(HideDeadHosts).Checkable);
    EXPECT_TRUE(CommandInfo(ShowGridLines).Checkable);
}

TEST(CommandsTest, EveryCommandSitsInAMenuOrOnTheToolBarAndNamesAreUnique) {
    std::set<TCommand> placed;
    for (const TMenu& menu : Menus()) {
        for (const TBarEntry& entry : menu.Entries) {
            if (!entry.Separator) placed.insert(entry.Command);
        }
    }
    for (const TBarEntry& entry : ToolBar()) {
        if (!entry.Separator) placed.insert(entry.Command);
    }
    EXPECT_EQ(placed.size(), kCommandCount);
    std::set<std::string> names;
    for (size_t i = 0; i < kCommandCount; ++i) names.insert(CommandInfo(TCommand(i)).Name);
    EXPECT_EQ(names.size(), kCommandCount);
    ASSERT_EQ(Menus().size(), 4u);
    EXPECT_STREQ(Menus()[0].Caption, "&File");
    EXPECT_EQ(Menus()[0].Entries.front().Command, StartScan);
    EXPECT_EQ(ToolBar().front().Command, ToolStartScan);
}

TEST(CommandsTest, StatesFollowTheWindow) {
    struct Case {
        TWindowFacts facts;
        bool addNewIP, saveList, remove;
    };
    const Case cases[] = {
        {{.CustomList = false, .Rows = 3, .Selected = false}, false, false, false},
        {{.CustomList = true, .Rows = 0, .Selected = false}, true, false, false},
        {{.CustomList = true, .Rows = 2, .Selected = true}, true, true, true},
        {{.CustomList = false, .Rows = 2, .Selected = true}, false, false, true},
    };
    for (const Case& c : cases) {
        const TCommandStates states = CommandStates(c.facts);
        EXPECT_EQ(states[AddNewIP].Enabled, c.addNewIP);
        EXPECT_EQ(states[SaveCustomList].Enabled, c.saveList);
        EXPECT_EQ(states[RemoveItem].Enabled, c.remove);
        EXPECT_EQ(states[OpenIP].Enabled, c.remove);
        EXPECT_TRUE(states[Export].Enabled);
    }
}

// The menu item and the tool button are one toggle with the Start and Stop buttons.
TEST(CommandsTest, TheToggleSaysWhatAPressDoesNow) {
    TWindowFacts facts;
    TCommandStates idle = CommandStates(facts);
    EXPECT_EQ(idle.StartCaption, "&Start Scanning");
    EXPECT_EQ(idle.ToolStartCaption, "Start Scanning");
    EXPECT_EQ(idle.StartImage, kStartImage);
    facts.Running = true;
    TCommandStates running = CommandStates(facts);
    EXPECT_EQ(running.StartCaption, "Stop Scanning");
    EXPECT_EQ(running.ToolStartCaption, "Stop Scanning");
    EXPECT_EQ(running.StartImage, kStopImage);
    facts.HideDeadHosts = true;
    facts.ShowGridLines = true;
    EXPECT_TRUE(CommandStates(facts)[HideDeadHosts].Checked);
    EXPECT_TRUE(CommandStates(facts)[ShowGridLines].Checked);
}

TEST(CommandsTest, Texts) {
    EXPECT_EQ(GroupDigits(0), "0");
    EXPECT_EQ(GroupDigits(999), "999");
    EXPECT_EQ(GroupDigits(1000), "1,000");
    EXPECT_EQ(GroupDigits(1048577), "1,048,577");
    EXPECT_EQ(GroupDigits(4294967296ULL), "4,294,967,296");
    EXPECT_EQ(AnsweredText(0), "No host answered");
    EXPECT_EQ(AnsweredText(1), "1 host answered");
    EXPECT_EQ(AnsweredText(1234), "1,234 hosts answered");
    EXPECT_TRUE(SaysScanRuns("Scanning IP Address..."));
    EXPECT_TRUE(SaysScanRuns("Scanning 10.0.0.1 Port：22"));
    EXPECT_FALSE(SaysScanRuns("Scan Finish!"));
    EXPECT_EQ(OverwriteQuestion("/tmp/a.txt"), "/tmp/a.txt already exists, overwrite it?");
}

}  // namespace
}  // namespace hsweep::ui
