// What the scan controller needs of its window. The desktop window and the command-line front
// end implement it; every call comes on the controller thread.
#pragma once

#include <string>

namespace hsweep {

struct TRangeTexts {
    std::string Start;  // text of the start field
    std::string End;    // text of the end field
};

class TScanView {
  public:
    virtual ~TScanView() = default;

    virtual void SetStatus(const std::string& text) = 0;
    virtual void ShowProgress(bool shown) = 0;
    // 0..10000. Workers advance the position between these calls; a view that draws it
    // continuously reads TScanController::Progress.
    virtual void SetProgress(int position) = 0;
    // True: "Stop Scanning" takes the place of "Start Scanning"; false: the reverse.
    virtual void ShowRunning(bool running) = 0;
    virtual TRangeTexts ReadRange() = 0;
    virtual bool IsCustomList() = 0;
    // An error the user must see (a range that is not an address, no ping permission, ...).
    virtual void ShowError(const std::string& message) = 0;

    // A problem the user must see that does not end the scan (ARP discovery not allowed).
    virtual void ShowWarning(const std::string& /*message*/) {}
    // A remark about the scan, said once (addresses that ARP discovery could not ask).
    virtual void ShowNote(const std::string& /*text*/) {}

    virtual void RestoreWindow() {}
    // The File menu's "&Start Scanning" item: its caption and image.
    virtual void SetStartMenuItem(const std::string& /*caption*/, int /*image*/) {}
    // Loading a custom list checks "Customize IP List".
    virtual void SetCustomList(bool /*checked*/) {}
    // The other of the two "hide dead hosts" controls follows the one that was used.
    virtual void ShowHideDeadHosts(bool /*on*/) {}
    // The scan has finished and no repeat follows: the list holds the results.
    virtual void ScanEnded() {}
    // True when the view leaves the dead rows of a custom list out itself: hiding dead hosts
    // then deletes none of the user's entries.
    virtual bool HidesDeadRowsOfLists() { return false; }
};

}  // namespace hsweep
