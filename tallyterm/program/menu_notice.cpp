#include "menu_notice.h"

namespace {

std::vector<std::string> notices;

}  // namespace

void NoteForMenu(const std::string& text) {
    notices.push_back(text);
}

std::vector<std::string> TakeMenuNotices() {
    std::vector<std::string> taken;
    taken.swap(notices);
    return taken;
}
