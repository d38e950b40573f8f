#include "add_new_ip_dialog_win32.h"

#include <algorithm>

#include "add_new_ip.h"
#include "ip_helpers.h"
#include "window_kit_win32.h"
#include "window_texts.h"

namespace hsweep::win32 {
namespace {

constexpr int kIPField = 101;

}  // namespace

TfrmAddNewIP::TfrmAddNewIP(const THostList& list, std::string preset, TDesktop& desktop)
    : list_(list), preset_(std::move(preset)), desktop_(desktop) {}

INT_PTR TfrmAddNewIP::Run(HWND owner) {
    const INT_PTR result = TDialogFrame::Run(owner, ui::kAddNewIPTitle);
    reIP_.reset();
    return result;
}

int TfrmAddNewIP::IdOf(const std::string& name) const {
    if (name == "reIP") return kIPField;
    if (name == "bOK") return IDOK;
    if (name == "bCancel") return IDCANCEL;
    return 0;
}

void TfrmAddNewIP::Build() {
    HWND d = dialog_;
    const int margin = Scaled(8);
    const int line = TextHeight(d) + Scaled(8);
    const SIZE field = TRIPEdit::PreferredSize(d);
    const int labelWidth = TextWidth(d, ui::kIPAddressLabel);
    const int groupHeight = Scaled(16) + field.cy + Scaled(14);
    const int button = Scaled(24);
    const int buttonWidth = Scaled(75);
    // Wide enough that the title bar shows the whole title beside the frame's buttons.
    const int titleWidth =
        TextWidth(d, ui::kAddNewIPTitle, BoldFont()) + 3 * GetSystemMetrics(SM_CXSIZE) + Scaled(40);
    const int width =
        std::max({margin * 2 + Scaled(24) + labelWidth + Scaled(10) + static_cast<int>(field.cx),
                  titleWidth, 2 * buttonWidth + Scaled(6) + 2 * margin});
    const int height = margin + groupHeight + Scaled(10) + button + margin;

    MakeChild(d, L"BUTTON", "", BS_GROUPBOX, 0, margin, margin, width - 2 * margin, groupHeight);
    const int y = margin + Scaled(16);
    MakeChild(d, L"STATIC", ui::kIPAddressLabel, SS_LEFT, 0, margin + Scaled(12),
              y + (field.cy - line) / 2 + Scaled(4), labelWidth, line);
    reIP_ =
        std::make_unique<TRIPEdit>(d, kIPField, margin + Scaled(12) + labelWidth + Scaled(10), y);
    // Enter in the field presses OK, as in any dialog.
    reIP_->OnSubmit = [this] { PostMessageW(dialog_, WM_COMMAND, IDOK, 0); };
    try {
        reIP_->SetIPString(preset_);
    } catch (const EConvertError&) {
        // A start field with an empty octet: the dialog starts from 0.0.0.0.
    }
    const int buttonY = height - margin - button;
    MakeChild(d, L"BUTTON", ui::kOkButton, WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK,
              width - margin - 2 * buttonWidth - Scaled(6), buttonY, buttonWidth, button);
    MakeChild(d, L"BUTTON", ui::kCancelButton, WS_TABSTOP | BS_PUSHBUTTON, IDCANCEL,
              width - margin - buttonWidth, buttonY, buttonWidth, button);
    SizeClientAndCentre(d, owner_, width, height);
    // The preset is selected, ready to be typed over.
    reIP_->FocusField(1);
}

bool TfrmAddNewIP::Accept() {
    const std::string address = reIP_->IPString();
    switch (CheckNewAddress(list_, address)) {
        case TNewAddressCheck::Ignore:
            return false;
        case TNewAddressCheck::Duplicate:
            desktop_.Inform(dialog_, kDuplicateAddressText);
            return false;
        case TNewAddressCheck::Accept:
            address_ = address;
            return true;
    }
    return false;
}

}  // namespace hsweep::win32
