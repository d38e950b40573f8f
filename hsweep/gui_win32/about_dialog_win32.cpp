#include "about_dialog_win32.h"

#include <windows.h>
// The common controls need the types of windows.h first.
#include <commctrl.h>

#include <algorithm>

#include "images_win32.h"
#include "web_pages.h"
#include "window_kit_win32.h"
#include "window_texts.h"

namespace hsweep::win32 {
namespace {

enum TControlId { kBanner = 101, kIcon, kProduct, kVersion, kContact, kWebAddress };

}  // namespace

INT_PTR TfrmAbout::Run(HWND owner) {
    return TDialogFrame::Run(owner, ui::kAboutTitle);
}

int TfrmAbout::IdOf(const std::string& name) const {
    if (name == "imgBanner") return kBanner;
    if (name == "lbProduct") return kProduct;
    if (name == "lbVersion") return kVersion;
    if (name == "lbContact") return kContact;
    if (name == "lbWebAddress") return kWebAddress;
    if (name == "bOK") return IDOK;
    return 0;
}

void TfrmAbout::Build() {
    HWND d = dialog_;
    const int margin = Scaled(10);
    const int line = TextHeight(d) + Scaled(4);
    const int icon = Scaled(48);
    const std::string page = ui::HomePageAddress();
    const int textWidth =
        std::max({TextWidth(d, ui::kProductName, BoldFont()), TextWidth(d, ui::kVersionLine),
                  TextWidth(d, ui::MakerContactLine()), TextWidth(d, page)}) +
        Scaled(8);
    const int width = std::max(Scaled(340), margin * 2 + icon + Scaled(14) + textWidth);
    const int bannerHeight = Scaled(64);
    const int button = Scaled(24);
    const int buttonWidth = Scaled(75);

    // The banner spans the dialog from edge to edge.
    MakeChild(d, L"STATIC", "", SS_OWNERDRAW, kBanner, 0, 0, width, bannerHeight);
    int y = bannerHeight + Scaled(12);
    HWND picture =
        MakeChild(d, L"STATIC", "", SS_ICON | SS_REALSIZEIMAGE, kIcon, margin, y, icon, icon);
    SendMessageW(picture, STM_SETICON, reinterpret_cast<WPARAM>(ProgramIcon(icon)), 0);
    const int x = margin + icon + Scaled(14);
    HWND product = MakeChild(d, L"STATIC", ui::kProductName, SS_LEFT, kProduct, x, y, textWidth,
                             TextHeight(d, BoldFont()) + Scaled(2));
    SendMessageW(product, WM_SETFONT, reinterpret_cast<WPARAM>(BoldFont()), FALSE);
    y += TextHeight(d, BoldFont()) + Scaled(6);
    MakeChild(d, L"STATIC", ui::kVersionLine, SS_LEFT, kVersion, x, y, textWidth, line);
    y += line;
    MakeChild(d, L"STATIC", ui::MakerContactLine(), SS_LEFT, kContact, x, y, textWidth, line);
    y += line;
    MakeChild(d, WC_LINK, "<a>" + page + "</a>", WS_TABSTOP, kWebAddress, x, y, textWidth, line);
    y += line + Scaled(14);
    const int height = y + button + margin;
    MakeChild(d, L"BUTTON", ui::kOkButton, WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK,
              width - margin - buttonWidth, y, buttonWidth, button);
    SizeClientAndCentre(d, owner_, width, height);
    SetFocus(Item(IDOK));
}

bool TfrmAbout::Message(UINT message, WPARAM /*wParam*/, LPARAM lParam, INT_PTR* result) {
    if (message == WM_DRAWITEM) {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item->CtlID != kBanner) return false;
        PaintBanner(item->hDC, item->rcItem);
        *result = TRUE;
        return true;
    }
    if (message == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->idFrom != kWebAddress ||
            (header->code != NM_CLICK && header->code != NM_RETURN))
            return false;
        const std::string page = ui::HomePageAddress();
        if (!desktop_.OpenWebPage(dialog_, page))
            desktop_.ShowError(dialog_, ui::NoBrowserText(page));
        *result = 0;
        return true;
    }
    return false;
}

}  // namespace hsweep::win32
