#include "images_win32.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "window_kit_win32.h"
#include "window_texts.h"

namespace hsweep::win32 {
namespace {

using ui::TCommand;

// Drawn on this colour, which the image lists take as transparent.
constexpr COLORREF kKey = RGB(255, 0, 255);

enum TImage {
    kOpenImage,
    kRemoveImage,
    kRemoveAllImage,
    kCopyImage,
    kBrowseImage,
    kOptionsImage,
    kHelpImage,
    kHomeImage,
    kExitImage,
    kStartImageIndex,
    kStopImageIndex,
    kImageCount
};

// Draws in a box of 16 design units: p(x) gives pixels.
struct TPen {
    HDC Dc;
    int Size;
    int P(int units) const { return MulDiv(units, Size, 16); }
    void Use(COLORREF line, COLORREF fill, int width = 1) {
        DeleteObject(SelectObject(Dc, CreatePen(PS_SOLID, std::max(1, P(width)), line)));
        DeleteObject(SelectObject(Dc, CreateSolidBrush(fill)));
    }
    void Poly(std::initializer_list<POINT> points) {
        std::vector<POINT> scaled;
        for (POINT point : points) scaled.push_back({P(point.x), P(point.y)});
        Polygon(Dc, scaled.data(), static_cast<int>(scaled.size()));
    }
    void Box(int l, int t, int r, int b) { Rectangle(Dc, P(l), P(t), P(r), P(b)); }
    void Round(int l, int t, int r, int b) { Ellipse(Dc, P(l), P(t), P(r), P(b)); }
    void Line(int x1, int y1, int x2, int y2) {
        MoveToEx(Dc, P(x1), P(y1), nullptr);
        LineTo(Dc, P(x2), P(y2));
    }
};

void DrawImage(TPen& pen, int image) {
    switch (image) {
        case kOpenImage:  // a folder
            pen.Use(RGB(150, 110, 20), RGB(250, 210, 90));
            pen.Poly({{1, 4}, {6, 4}, {7, 5}, {14, 5}, {14, 13}, {1, 13}});
            pen.Use(RGB(150, 110, 20), RGB(255, 230, 140));
            pen.Poly({{1, 13}, {3, 8}, {16, 8}, {14, 13}});
            break;
        case kRemoveImage:  // a red cross
            pen.Use(RGB(200, 40, 40), RGB(200, 40, 40), 3);
            pen.Line(4, 4, 12, 12);
            pen.Line(12, 4, 4, 12);
            break;
        case kRemoveAllImage:  // a waste bin
            pen.Use(RGB(80, 80, 90), RGB(190, 195, 205));
            pen.Poly({{3, 4}, {13, 4}, {12, 15}, {4, 15}});
            pen.Box(2, 2, 14, 4);
            pen.Line(6, 6, 6, 13);
            pen.Line(10, 6, 10, 13);
            break;
        case kCopyImage:  // an arrow to the right
            pen.Use(RGB(30, 80, 170), RGB(70, 130, 220));
            pen.Poly({{1, 6}, {8, 6}, {8, 2}, {15, 8}, {8, 14}, {8, 10}, {1, 10}});
            break;
        case kBrowseImage:  // a globe
            pen.Use(RGB(30, 80, 170), RGB(120, 180, 240));
            pen.Round(1, 1, 15, 15);
            pen.Use(RGB(30, 80, 170), RGB(120, 180, 240));
            Arc(pen.Dc, pen.P(5), pen.P(1), pen.P(11), pen.P(15), pen.P(8), pen.P(1), pen.P(8),
                pen.P(15));
            Arc(pen.Dc, pen.P(5), pen.P(1), pen.P(11), pen.P(15), pen.P(8), pen.P(15), pen.P(8),
                pen.P(1));
            pen.Line(1, 8, 15, 8);
            break;
        case kOptionsImage:  // a cog
            pen.Use(RGB(70, 70, 80), RGB(70, 70, 80), 3);
            pen.Line(8, 1, 8, 15);
            pen.Line(1, 8, 15, 8);
            pen.Line(3, 3, 13, 13);
            pen.Line(13, 3, 3, 13);
            pen.Use(RGB(70, 70, 80), RGB(160, 160, 170), 1);
            pen.Round(3, 3, 13, 13);
            pen.Use(RGB(70, 70, 80), kKey, 1);
            pen.Round(6, 6, 10, 10);
            break;
        case kHelpImage: {  // a question mark on a blue disc
            pen.Use(RGB(30, 80, 170), RGB(50, 110, 210));
            pen.Round(1, 1, 15, 15);
            LOGFONTW font{};
            font.lfHeight = -pen.P(12);
            font.lfWeight = FW_BOLD;
            lstrcpyW(font.lfFaceName, L"Tahoma");
            HFONT made = CreateFontIndirectW(&font);
            HGDIOBJ old = SelectObject(pen.Dc, made);
            SetBkMode(pen.Dc, TRANSPARENT);
            SetTextColor(pen.Dc, RGB(255, 255, 255));
            RECT box{0, 0, pen.Size, pen.Size};
            DrawTextW(pen.Dc, L"?", 1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            SelectObject(pen.Dc, old);
            DeleteObject(made);
            break;
        }
        case kHomeImage:  // a house
            pen.Use(RGB(150, 50, 30), RGB(210, 80, 50));
            pen.Poly({{1, 8}, {8, 1}, {15, 8}});
            pen.Use(RGB(120, 90, 60), RGB(240, 225, 190));
            pen.Box(3, 8, 13, 15);
            pen.Use(RGB(120, 90, 60), RGB(140, 100, 60));
            pen.Box(7, 10, 10, 15);
            break;
        case kExitImage:  // an open door and an arrow out of it
            pen.Use(RGB(90, 60, 30), RGB(170, 120, 70));
            pen.Box(2, 1, 9, 15);
            pen.Use(RGB(180, 30, 30), RGB(220, 50, 50));
            pen.Poly({{7, 7}, {11, 7}, {11, 4}, {15, 8}, {11, 12}, {11, 9}, {7, 9}});
            break;
        case kStartImageIndex:  // a green triangle
            pen.Use(RGB(20, 110, 40), RGB(50, 170, 70));
            pen.Poly({{3, 1}, {14, 8}, {3, 15}});
            break;
        case kStopImageIndex:  // a red square
            pen.Use(RGB(150, 30, 30), RGB(210, 50, 50));
            pen.Box(2, 2, 14, 14);
            break;
        default:
            break;
    }
}

// An image list of count images, each drawn by draw(pen, index) on the transparent colour.
HIMAGELIST MakeImages(int count, const std::function<void(TPen&, int)>& draw) {
    const int size = Scaled(16);
    HIMAGELIST list = ImageList_Create(size, size, ILC_COLOR24 | ILC_MASK, count, 0);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    for (int i = 0; i < count; ++i) {
        HBITMAP bitmap = CreateCompatibleBitmap(screen, size, size);
        HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
        HBRUSH key = CreateSolidBrush(kKey);
        RECT all{0, 0, size, size};
        FillRect(dc, &all, key);
        DeleteObject(key);
        HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
        HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
        TPen pen{dc, size};
        draw(pen, i);
        DeleteObject(SelectObject(dc, oldPen));
        DeleteObject(SelectObject(dc, oldBrush));
        SelectObject(dc, oldBitmap);
        ImageList_AddMasked(list, bitmap, kKey);
        DeleteObject(bitmap);
    }
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return list;
}

}  // namespace

int CommandImage(TCommand command) {
    switch (command) {
        case TCommand::StartScan:
        case TCommand::ToolStartScan:
            return kStartImageIndex;
        case TCommand::LoadCustomList:
            return kOpenImage;
        case TCommand::RemoveItem:
            return kRemoveImage;
        case TCommand::RemoveAllItems:
            return kRemoveAllImage;
        case TCommand::CopyStartIP:
            return kCopyImage;
        case TCommand::OpenIP:
            return kBrowseImage;
        case TCommand::Options:
            return kOptionsImage;
        case TCommand::OnlineHelp:
            return kHelpImage;
        case TCommand::Homepage:
            return kHomeImage;
        case TCommand::Exit:
            return kExitImage;
        default:
            return -1;
    }
}

int ToggleImage(int startImage) {
    return startImage == ui::kStopImage ? kStopImageIndex : kStartImageIndex;
}

HIMAGELIST ToolImages() {
    static const HIMAGELIST list =
        MakeImages(kImageCount, [](TPen& pen, int index) { DrawImage(pen, index); });
    return list;
}

HIMAGELIST MarkImages() {
    constexpr int kMarkCount = static_cast<int>(ui::TRowMark::AliveArp) + 1;
    static const HIMAGELIST list = MakeImages(kMarkCount, [](TPen& pen, int index) {
        const auto mark = static_cast<ui::TRowMark>(index);
        switch (mark) {
            case ui::TRowMark::NotScanned:  // a grey ring
                pen.Use(RGB(150, 150, 150), kKey);
                break;
            case ui::TRowMark::Waiting:
                pen.Use(RGB(200, 140, 20), RGB(250, 215, 120));
                break;
            case ui::TRowMark::Dead:
                pen.Use(RGB(140, 40, 35), RGB(200, 60, 50));
                break;
            case ui::TRowMark::Alive:
            case ui::TRowMark::AliveArp:
                pen.Use(RGB(25, 115, 40), RGB(40, 170, 60));
                break;
        }
        pen.Round(3, 3, 14, 14);
        // Found by ARP only: the alive disc with a white centre, so hosts that drop ping stand out.
        if (mark == ui::TRowMark::AliveArp) {
            pen.Use(RGB(255, 255, 255), RGB(255, 255, 255));
            pen.Round(6, 6, 11, 11);
        }
    });
    return list;
}

HICON ProgramIcon(int size) {
    // Resource 1 of the program file; a test program has none and gets the system's.
    auto icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1),
                                              IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    if (!icon) icon = LoadIconW(nullptr, MAKEINTRESOURCEW(32512));  // IDI_APPLICATION
    return icon;
}

void PaintBanner(HDC dc, const RECT& area) {
    // A band from dark to light green, the emblem at the left, name and motto beside it.
    const int height = area.bottom - area.top;
    const int width = area.right - area.left;
    for (int x = 0; x < width; ++x) {
        const int shade = width > 1 ? x * 100 / (width - 1) : 0;
        HBRUSH brush = CreateSolidBrush(
            RGB(20 + shade * 40 / 100, 90 + shade * 70 / 100, 45 + shade * 50 / 100));
        RECT line{area.left + x, area.top, area.left + x + 1, area.bottom};
        FillRect(dc, &line, brush);
        DeleteObject(brush);
    }
    const int iconSize = std::min(48, height - 8);
    HICON icon = ProgramIcon(iconSize);
    DrawIconEx(dc, area.left + Scaled(10), area.top + (height - iconSize) / 2, icon, iconSize,
               iconSize, 0, nullptr, DI_NORMAL);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    RECT text{area.left + Scaled(10) + iconSize + Scaled(12), area.top, area.right - Scaled(8),
              area.top + height / 2 + Scaled(2)};
    HGDIOBJ old = SelectObject(dc, BoldFont());
    const std::wstring name = Wide(ui::kProductName);
    DrawTextW(dc, name.c_str(), -1, &text, DT_LEFT | DT_BOTTOM | DT_SINGLELINE);
    SelectObject(dc, DialogFont());
    SetTextColor(dc, RGB(220, 245, 220));
    text.top = area.top + height / 2 + Scaled(2);
    text.bottom = area.bottom;
    const std::wstring motto = Wide(ui::kBannerMotto);
    DrawTextW(dc, motto.c_str(), -1, &text, DT_LEFT | DT_TOP | DT_SINGLELINE);
    SelectObject(dc, old);
}

}  // namespace hsweep::win32
