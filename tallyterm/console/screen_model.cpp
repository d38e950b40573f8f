#include "screen_model.h"

#include <algorithm>
#include <cstdlib>

namespace Console {

ScreenModel::ScreenModel(unsigned int width, unsigned int height)
    : width_(std::max(1u, width)),
      height_(std::max(1u, height)),
      cells_(height_, std::vector<std::string>(width_, " ")) {}

void ScreenModel::Feed(std::string_view bytes) {
    for (unsigned char byte : bytes) {
        switch (state_) {
            case State::Escape:
                if (byte == '[') {
                    state_ = State::Csi;
                    pending_.clear();
                } else {
                    state_ = State::Text;  // other escapes (charset, keypad) change nothing here
                }
                continue;
            case State::Csi:
                if (byte >= 0x40 && byte <= 0x7E) {
                    state_ = State::Text;
                    RunCsi(static_cast<char>(byte));
                } else {
                    pending_.push_back(static_cast<char>(byte));
                }
                continue;
            case State::Utf8:
                if ((byte & 0xC0) == 0x80) {
                    pending_.push_back(static_cast<char>(byte));
                    if (--utf8_left_ == 0) {
                        state_ = State::Text;
                        Put(pending_);
                    }
                    continue;
                }
                state_ = State::Text;
                Put("?");
                break;  // the byte stands on its own
            case State::Text:
                break;
        }
        if (byte == 0x1B) {
            state_ = State::Escape;
        } else if (byte < 0x20 || byte == 0x7F) {
            Control(byte);
        } else if (byte < 0x80) {
            Put(std::string(1, static_cast<char>(byte)));
        } else {
            utf8_left_ = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
            if (utf8_left_ == 0) {
                Put("?");
            } else {
                state_ = State::Utf8;
                pending_.assign(1, static_cast<char>(byte));
            }
        }
    }
}

void ScreenModel::Resize(unsigned int width, unsigned int height) {
    width_ = std::max(1u, width);
    height = std::max(1u, height);
    if (row_ >= height) {
        const unsigned int dropped = row_ + 1 - height;
        cells_.erase(cells_.begin(), cells_.begin() + dropped);
        row_ -= dropped;
    }
    height_ = height;
    cells_.resize(height_);
    for (auto& cells : cells_) cells.resize(width_, " ");
    col_ = std::min(col_, width_ - 1);
    wrap_pending_ = false;
}

void ScreenModel::Put(const std::string& character) {
    if (wrap_pending_) {
        wrap_pending_ = false;
        col_ = 0;
        LineFeed();
    }
    cells_[row_][col_] = character;
    if (col_ + 1 < width_) {
        ++col_;
    } else {
        wrap_pending_ = true;
    }
}

void ScreenModel::LineFeed() {
    if (row_ + 1 < height_) {
        ++row_;
        return;
    }
    cells_.erase(cells_.begin());
    cells_.emplace_back(width_, " ");
}

void ScreenModel::Control(unsigned char byte) {
    switch (byte) {
        case '\r':
            col_ = 0;
            wrap_pending_ = false;
            break;
        case '\n':
            col_ = 0;
            wrap_pending_ = false;
            LineFeed();
            break;
        case '\b':
            if (col_ > 0) --col_;
            wrap_pending_ = false;
            break;
        case '\t':
            col_ = std::min(width_ - 1, (col_ / 8 + 1) * 8);
            break;
        default:
            break;
    }
}

int ScreenModel::Param(std::size_t index, int fallback) const {
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        start = pending_.find(';', start);
        if (start == std::string::npos) return fallback;
        ++start;
    }
    const int value = std::atoi(pending_.c_str() + start);
    return value > 0 ? value : fallback;
}

void ScreenModel::ClearCells(unsigned int row, unsigned int from, unsigned int to) {
    for (unsigned int c = from; c < to && c < width_; ++c) cells_[row][c].assign(1, ' ');
}

void ScreenModel::RunCsi(char final_byte) {
    if (!pending_.empty() && (pending_[0] == '?' || pending_[0] == '>')) return;  // modes
    const auto clamp_row = [&](int r) { return std::clamp(r, 1, static_cast<int>(height_)) - 1; };
    const auto clamp_col = [&](int c) { return std::clamp(c, 1, static_cast<int>(width_)) - 1; };
    wrap_pending_ = false;
    switch (final_byte) {
        case 'H':
        case 'f':
            row_ = clamp_row(Param(0, 1));
            col_ = clamp_col(Param(1, 1));
            break;
        case 'G':
        case '`':
            col_ = clamp_col(Param(0, 1));
            break;
        case 'd':
            row_ = clamp_row(Param(0, 1));
            break;
        case 'C':
            col_ = clamp_col(static_cast<int>(col_) + 1 + Param(0, 1));
            break;
        case 'D':
            col_ = clamp_col(static_cast<int>(col_) + 1 - Param(0, 1));
            break;
        case 'A':
            row_ = clamp_row(static_cast<int>(row_) + 1 - Param(0, 1));
            break;
        case 'B':
            row_ = clamp_row(static_cast<int>(row_) + 1 + Param(0, 1));
            break;
        case 'K': {
            const int mode = std::atoi(pending_.c_str());
            if (mode == 0) ClearCells(row_, col_, width_);
            if (mode == 1) ClearCells(row_, 0, col_ + 1);
            if (mode == 2) ClearCells(row_, 0, width_);
            break;
        }
        case 'J': {
            const int mode = std::atoi(pending_.c_str());
            if (mode == 0) {
                ClearCells(row_, col_, width_);
                for (unsigned int r = row_ + 1; r < height_; ++r) ClearCells(r, 0, width_);
            } else if (mode == 2 || mode == 3) {
                for (unsigned int r = 0; r < height_; ++r) ClearCells(r, 0, width_);
            }
            break;
        }
        default:
            break;  // colours and the rest change no character
    }
}

std::vector<std::string> ScreenModel::Rows() const {
    std::vector<std::string> rows;
    for (const auto& cells : cells_) {
        std::string row;
        for (const auto& c : cells) row += c;
        row.erase(row.find_last_not_of(' ') + 1);
        rows.push_back(row);
    }
    return rows;
}

std::string ScreenModel::Text() const {
    std::vector<std::string> rows = Rows();
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    std::string text;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i) text += '\n';
        text += rows[i];
    }
    return text;
}

}  // namespace Console
