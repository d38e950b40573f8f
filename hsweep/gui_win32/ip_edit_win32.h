// TRIPEdit on Windows: the IP address field, a white panel with four borderless octet edits
// (inRIP1..inRIP4) and three dots. The keys, typed changes, focus and pastes go through the
// shared key logic (ui::TIPEntryLogic); this class only carries out what it answers.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <string>

#include "ip_entry.h"

namespace hsweep::win32 {

class TRIPEdit {
  public:
    // Makes the panel at (x, y) in parent, with its preferred size. id: the panel's id.
    TRIPEdit(HWND parent, int id, int x, int y);
    TRIPEdit(const TRIPEdit&) = delete;
    TRIPEdit& operator=(const TRIPEdit&) = delete;
    ~TRIPEdit();

    // The panel's size for the dialog font: four octets of "255" and three dots.
    static SIZE PreferredSize(HWND parent);

    HWND Handle() const { return panel_; }
    HWND Field(int k) const { return fields_[k - 1]; }
    void Move(int x, int y);

    // The four texts joined with "." exactly as they stand.
    std::string IPString() const;
    // Throws EConvertError for a part that is not a number (ui::TIPEntryLogic::OctetsOf).
    void SetIPString(const std::string& text);
    void SetIPSec(int k, int value);
    void SetWholeEnabled(bool enabled);
    bool WholeEnabled() const;
    void FocusField(int k);

    // Enter in a field: the form's default action.
    std::function<void()> OnSubmit;
    // Times the field beeped (a refused key, an octet above 255), for those who watch it.
    int Beeps() const { return beeps_; }

  private:
    static LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK FieldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR id, DWORD_PTR self);
    LRESULT FieldMessage(int k, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Layout();
    void Apply(int k, const ui::TIPAction& action);
    void SetFieldText(int k, const std::string& text);
    void Paste(int k);
    void Beep();

    HWND panel_ = nullptr;
    std::array<HWND, 4> fields_{};
    std::array<HWND, 3> dots_{};
    ui::TIPEntryLogic logic_;
    bool setting_ = false;   // the program writes a text: not the user's change
    bool dropChar_ = false;  // the character of a key the logic used up or refused
    int beeps_ = 0;
};

// Sorts a key-down's virtual key into the key logic's classes.
ui::TIPKey ClassifyKey(WPARAM virtualKey, bool control);

}  // namespace hsweep::win32
