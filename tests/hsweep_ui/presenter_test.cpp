// The window's logic over a fake view and a fake engine: Start and Stop as one toggle, the
// checks before a start, the status bar, the range fields, and Hide Dead Hosts.
#include <gtest/gtest.h>

#include "range_checks.h"
#include "scan_presenter.h"
#include "window_texts.h"

namespace hsweep::ui {
namespace {

class TFakeView : public TWindowView {
  public:
    std::string Status, Detail;
    bool Progress = false;
    bool Running = false;
    TCommandStates States;
    TRangeTexts Range{"10.0.0.1", "10.0.0.9"};
    int RangeWrites = 0;
    bool Custom = false;
    bool HideShown = false;
    std::vector<std::string> Errors;
    int Redraws = 0;

    void SetStatus(const std::string& text) override { Status = text; }
    void SetStatusDetail(const std::string& text) override { Detail = text; }
    void ShowProgress(bool shown) override { Progress = shown; }
    void SetProgress(int) override {}
    void ShowRunning(bool running) override { Running = running; }
    void ShowCommandStates(const TCommandStates& states) override { States = states; }
    TRangeTexts ReadRange() override { return Range; }
    void WriteRange(const TRangeTexts& range) override {
        Range = range;
        ++RangeWrites;
    }
    bool IsCustomList() override { return Custom; }
    void SetCustomList(bool checked) override { Custom = checked; }
    void ShowHideDeadHosts(bool on) override { HideShown = on; }
    void ShowError(const std::string& message) override { Errors.push_back(message); }
    void RestoreWindow() override {}
    void RedrawRows() override { ++Redraws; }
    void ScanEnded() override {}
};

// Answers as the scan controller does, through the presenter as its view.
class TFakeEngine : public TScanEngine {
  public:
    TFakeEngine(TScanPresenter& presenter, TOptionsSetting& settings)
        : presenter_(presenter), settings_(settings) {}
    int Starts = 0, Stops = 0;
    THostList Rows;

    void StartScan() override {
        ++Starts;
        presenter_.ShowRunning(true);
        presenter_.SetStatus("Scanning IP Address...");
        presenter_.ShowProgress(true);
    }
    void StopScan() override {
        ++Stops;
        presenter_.ShowRunning(false);
        presenter_.SetStatus("Scan Finish!");
        presenter_.ShowProgress(false);
    }
    void SetHideDeadHosts(bool on) override {
        settings_.HideDeadHost = on;
        presenter_.ShowHideDeadHosts(on);
    }
    THostList& List() override { return Rows; }

  private:
    TScanPresenter& presenter_;
    TOptionsSetting& settings_;
};

class PresenterTest : public ::testing::Test {
  protected:
    PresenterTest() { presenter_.Attach(engine_); }
    TFakeView view_;
    TOptionsSetting settings_;
    TScanPresenter presenter_{view_, settings_};
    TFakeEngine engine_{presenter_, settings_};
};

TEST_F(PresenterTest, StartAndStopAreOneToggleInEveryPath) {
    presenter_.StartOrStop();  // the menu item or the tool button
    EXPECT_EQ(engine_.Starts, 1);
    EXPECT_TRUE(view_.Running);
    EXPECT_EQ(view_.States.StartCaption, "Stop Scanning");
    EXPECT_EQ(view_.States.ToolStartCaption, "Stop Scanning");
    // The Start button's path (or Enter) while a scan runs starts nothing new.
    presenter_.Start();
    EXPECT_EQ(engine_.Starts, 1);
    presenter_.StartOrStop();
    EXPECT_EQ(engine_.Stops, 1);
    EXPECT_FALSE(view_.Running);
    EXPECT_EQ(view_.States.StartCaption, "&Start Scanning");
    EXPECT_EQ(view_.States.ToolStartCaption, "Start Scanning");
    // Stop without a scan asks the engine nothing.
    presenter_.Stop();
    EXPECT_EQ(engine_.Stops, 1);
    presenter_.Start();
    presenter_.Stop();
    EXPECT_EQ(engine_.Starts, 2);
    EXPECT_EQ(engine_.Stops, 2);
}

// A range over the limit is refused before the engine is asked: nothing changes, and the
// message starts with a capital and groups its digits.
TEST_F(PresenterTest, ARangeOverTheLimitIsRefusedAndChangesNothing) {
    view_.Range = {"10.16.0.0", "10.0.0.0"};
    view_.Status = "Scan Finish!";
    presenter_.StartOrStop();
    EXPECT_EQ(engine_.Starts, 0);
    ASSERT_EQ(view_.Errors.size(), 1u);
    EXPECT_EQ(view_.Errors[0],
              "The range 10.0.0.0 - 10.16.0.0 holds 1,048,577 addresses; at most 1,048,576 (a /12) "
              "can be swept at once.");
    EXPECT_FALSE(view_.Running);
    EXPECT_EQ(view_.Status, "Scan Finish!");
    // A custom list has no range to check.
    view_.Custom = true;
    presenter_.Start();
    EXPECT_EQ(engine_.Starts, 1);
}

TEST(RangeChecksTest, Problems) {
    struct Case {
        TRangeTexts range;
        const char* problem;  // "" when allowed
    };
    const Case cases[] = {
        {{"10.0.0.1", "10.0.0.254"}, ""},
        {{"10.15.255.255", "10.0.0.0"}, ""},
        {{"0.0.0.0", "255.255.255.255"},
         "The range 0.0.0.0 - 255.255.255.255 holds 4,294,967,296 addresses; at most 1,048,576 "
         "(a /12) can be swept at once."},
        {{"10..0.1", "10.0.0.9"},
         "The range's start address 10..0.1 is not an IPv4 address: '' is not a valid integer "
         "value."},
    };
    for (const Case& c : cases) EXPECT_EQ(RangeProblem(c.range), c.problem) << c.range.Start;
}

// However a scan ends, even when the engine drops back to idle without finishing (a start it
// refused in the middle of a scan), the status bar no longer says a scan runs.
TEST_F(PresenterTest, TheStatusBarNeverSaysAScanRunsWhenNoneDoes) {
    engine_.Rows.Append(THostRow{"10.0.0.1", {}, true, true});
    engine_.Rows.Append(THostRow{"10.0.0.2", {}, false, true});
    presenter_.Start();
    presenter_.SetStatus("Scanning IP Port...");
    EXPECT_EQ(view_.Status, "Scanning IP Port...");
    EXPECT_TRUE(view_.Progress);
    presenter_.ShowRunning(false);
    EXPECT_EQ(view_.Status, "Scan Finish!");
    EXPECT_EQ(view_.Detail, "1 host answered");
    EXPECT_FALSE(view_.Progress);
    // The last probe of a stopped port phase reports after the stop.
    presenter_.SetStatus("Scanning 10.0.0.1 Port：22");
    EXPECT_EQ(view_.Status, "Scan Finish!");
    EXPECT_EQ(view_.States.StartCaption, "&Start Scanning");
}

TEST_F(PresenterTest, AfterAScanOrAStopThePanelSaysHowManyAnswered) {
    presenter_.Start();
    EXPECT_EQ(view_.Detail, "");
    presenter_.Stop();
    EXPECT_EQ(view_.Detail, "No host answered");
    for (int n = 1; n <= 3; ++n)
        engine_.Rows.Append(THostRow{"10.0.0." + std::to_string(n), {}, true});
    presenter_.Start();
    presenter_.SetStatus("Scan Finish!");  // a scan that ran to its end
    EXPECT_EQ(view_.Detail, "3 hosts answered");
    // A new start clears it.
    presenter_.ShowRunning(false);
    presenter_.Start();
    EXPECT_EQ(view_.Detail, "");
}

// ARP discovery's warning is a message box and the scan goes on; its note stays beside the
// answered count once the scan has finished, until the next start.
TEST_F(PresenterTest, WarningsAreShownAndNotesStayWithTheAnsweredCount) {
    presenter_.Start();
    presenter_.ShowWarning("ARP discovery needs the capability cap_net_raw");
    EXPECT_EQ(view_.Errors, (std::vector<std::string>{"ARP discovery needs the capability "
                                                      "cap_net_raw"}));
    EXPECT_TRUE(view_.Running);
    const std::string note =
        "2 addresses are not on a directly connected subnet: they were "
        "pinged only";
    presenter_.ShowNote(note);
    EXPECT_EQ(view_.Detail, note);
    presenter_.SetStatus("Scan Finish!");
    EXPECT_EQ(view_.Detail, "No host answered; " + note);
    presenter_.ShowRunning(false);
    presenter_.Start();
    presenter_.Stop();
    EXPECT_EQ(view_.Detail, "No host answered");
}

// The range fields are filled at the first display; returning to the window from a dialog
// keeps what the user typed, and Options with OK refills them only when it changed the
// stored range.
TEST_F(PresenterTest, TheRangeIsFilledAtTheFirstDisplayOnly) {
    settings_.FirstIP = "10.1.1.1";
    settings_.EndIP = "10.1.1.9";
    presenter_.FirstDisplay("192.168.7.20");
    EXPECT_EQ(view_.Range.Start, "10.1.1.1");
    EXPECT_EQ(view_.Range.End, "10.1.1.9");
    view_.Range = {"10.2.2.2", "10.2.2.3"};
    const TOptionsSetting before = settings_;
    settings_.ScanThread = 9;
    presenter_.OptionsAccepted(before);
    EXPECT_EQ(view_.Range.Start, "10.2.2.2");
    EXPECT_EQ(view_.RangeWrites, 1);
    settings_.FirstIP = "10.3.3.1";
    settings_.EndIP = "10.3.3.5";
    presenter_.OptionsAccepted(before);
    EXPECT_EQ(view_.Range.Start, "10.3.3.1");
    EXPECT_EQ(view_.Range.End, "10.3.3.5");
}

TEST(RangeChecksTest, InitialRange) {
    TOptionsSetting settings;
    EXPECT_EQ(InitialRange(settings, "192.168.7.20").Start, "192.168.7.1");
    EXPECT_EQ(InitialRange(settings, "192.168.7.20").End, "192.168.7.255");
    EXPECT_EQ(InitialRange(settings, "").Start, "127.0.0.1");
    EXPECT_EQ(InitialRange(settings, "").End, "127.0.0.255");
    settings.EndIP = "10.0.0.5";
    EXPECT_EQ(InitialRange(settings, "192.168.7.20").Start, "0.0.0.0");
    EXPECT_EQ(InitialRange(settings, "192.168.7.20").End, "10.0.0.5");
}

TEST_F(PresenterTest, HideDeadHostsFiltersOnlyACustomList) {
    settings_.HideDeadHost = true;
    EXPECT_FALSE(presenter_.Filtering());
    view_.Custom = true;
    EXPECT_TRUE(presenter_.Filtering());
    const int redraws = view_.Redraws;
    presenter_.SetHideDeadHosts(false);
    EXPECT_FALSE(view_.HideShown);
    EXPECT_GT(view_.Redraws, redraws);
    EXPECT_FALSE(view_.States[TCommand::HideDeadHosts].Checked);
}

TEST_F(PresenterTest, RowsAreRedrawnWhenTheScanStartsAndEnds) {
    const THostRow waiting{"10.0.0.1", {}, false, false, true};
    presenter_.Start();
    EXPECT_EQ(presenter_.Mark(waiting), TRowMark::Waiting);
    const int redraws = view_.Redraws;
    presenter_.Stop();
    EXPECT_EQ(view_.Redraws, redraws + 1);
    EXPECT_EQ(presenter_.Mark(waiting), TRowMark::NotScanned);
}

}  // namespace
}  // namespace hsweep::ui
