// The IP field's key logic, fed keys through a stand-in for the four edit controls: typing,
// the advance after three digits, periods, arrows, leaving a field, Enter and pasting.
#include <gtest/gtest.h>

#include <cctype>

#include "ip_entry.h"
#include "ip_helpers.h"

namespace hsweep::ui {
namespace {

// Four one-line edits as a toolkit keeps them, reduced to what typing needs: a text, whether
// it is all selected (typing replaces it) and which field has the focus.
class TFakeIPEdit {
  public:
    explicit TFakeIPEdit(std::array<std::string, 4> texts = {"0", "0", "0", "0"})
        : texts_(std::move(texts)) {
        Focus(1);
    }

    // Keys: digits, '.' and ' ' (separators), '<' and '>' (arrows), '\n' (Enter), '\b'
    // (Backspace), letters (refused keys), anything else (other printable characters).
    void Type(const std::string& keys) {
        for (const char c : keys) Key(c);
    }
    void Focus(int k) {
        if (k != focus_ && focus_ != 0) {
            texts_[focus_ - 1] = TIPEntryLogic::TextOnExit(texts_[focus_ - 1]);
        }
        focus_ = k;
        Apply(logic_.FocusEntered(k));
    }
    void Paste(const std::string& clipboard) {
        const TIPPaste paste = TIPEntryLogic::Paste(clipboard);
        if (paste.Kind == TIPPaste::TKind::Octet) Insert(paste.Octet);
        if (paste.Kind == TIPPaste::TKind::Whole) texts_ = paste.Octets;
    }

    std::string Address() const {
        return texts_[0] + "." + texts_[1] + "." + texts_[2] + "." + texts_[3];
    }
    int FocusField() const { return focus_; }
    bool Selected() const { return selected_; }
    int Beeps() const { return beeps_; }
    int Submits() const { return submits_; }

  private:
    static TIPKey Classify(char c) {
        if (std::isdigit(static_cast<unsigned char>(c))) return TIPKey::Digit;
        if (c == '.' || c == ' ') return TIPKey::Separator;
        if (c == '<') return TIPKey::Left;
        if (c == '>') return TIPKey::Right;
        if (c == '\n') return TIPKey::Enter;
        if (c == '\b') return TIPKey::Control;
        if (std::isalpha(static_cast<unsigned char>(c))) return TIPKey::Refused;
        return TIPKey::Other;
    }
    void Key(char c) {
        const TIPKey key = Classify(c);
        const int field = focus_;
        const TIPAction action = logic_.KeyDown(field, key, texts_[field - 1]);
        Apply(action);
        if (action.Handled || action.Submit) return;
        std::string& text = texts_[field - 1];
        if (key == TIPKey::Digit) {
            if (selected_) text.clear();
            selected_ = false;
            if (text.size() == 3) return;  // the edit holds three characters
            text += c;
        } else if (c == '\b') {
            if (selected_) {
                text.clear();
            } else if (!text.empty()) {
                text.pop_back();
            }
            selected_ = false;
        }
        Apply(logic_.TextChanged(field, text));
    }
    void Insert(const std::string& piece) {
        std::string& text = texts_[focus_ - 1];
        if (selected_) text.clear();
        selected_ = false;
        text = (text + piece).substr(0, 3);
    }
    void Apply(const TIPAction& action) {
        if (action.SelectAll) selected_ = true;
        beeps_ += action.Beep;
        submits_ += action.Submit;
        if (action.Focus != 0) Focus(action.Focus);
    }

    std::array<std::string, 4> texts_;
    TIPEntryLogic logic_;
    int focus_ = 0;
    bool selected_ = false;
    int beeps_ = 0;
    int submits_ = 0;
};

// An address typed the usual way, octets and periods, ends up as typed.
TEST(IPEntryTest, TypingAnAddressTheUsualWay) {
    struct Case {
        std::array<std::string, 4> start;
        const char* keys;
        const char* address;
    };
    const Case cases[] = {
        {{"0", "0", "0", "0"}, "192.168.1.1", "192.168.1.1"},
        {{"0", "0", "0", "0"}, "10.255.255.254", "10.255.255.254"},
        {{"0", "0", "0", "0"}, "1.2.3.4", "1.2.3.4"},
        {{"0", "0", "0", "0"}, "255.255.255.0", "255.255.255.0"},
        // The keypad's decimal key and the blank are separators too.
        {{"0", "0", "0", "0"}, "172 16 254 9", "172.16.254.9"},
        // The Add New IP preset, selected, typed over.
        {{"127", "0", "0", "1"}, "127.0.0.77", "127.0.0.77"},
        // Without periods the advance alone fills the octets.
        {{"0", "0", "0", "0"}, "192168001001", "192.168.001.001"},
        // One period after an advance is swallowed, a second one moves on.
        {{"0", "0", "0", "0"}, "192..7", "192.0.7.0"},
    };
    for (const Case& c : cases) {
        TFakeIPEdit edit(c.start);
        edit.Type(c.keys);
        EXPECT_EQ(edit.Address(), c.address) << c.keys;
        EXPECT_EQ(edit.Beeps(), 0) << c.keys;
    }
}

TEST(IPEntryTest, OnlyAPeriodRightAfterTheAdvanceIsSwallowed) {
    TFakeIPEdit edit;
    edit.Type("192");
    EXPECT_EQ(edit.FocusField(), 2);
    // Arrow keys, or a move by the user, drop the pending period.
    edit.Type("<");
    EXPECT_EQ(edit.FocusField(), 1);
    edit.Type(".");
    EXPECT_EQ(edit.FocusField(), 2);
    edit.Type("168");
    EXPECT_EQ(edit.FocusField(), 3);
    edit.Focus(1);
    edit.Type(".");
    EXPECT_EQ(edit.FocusField(), 2);
}

TEST(IPEntryTest, FocusSelectsTheField) {
    TIPEntryLogic logic;
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(logic.FocusEntered(k).SelectAll);
    TFakeIPEdit edit({"10", "20", "30", "40"});
    edit.Focus(3);
    EXPECT_TRUE(edit.Selected());
    edit.Type("7");
    EXPECT_EQ(edit.Address(), "10.20.7.40");
}

TEST(IPEntryTest, InvalidOctetsKeepTheCaretAndBecome255OnExit) {
    TFakeIPEdit edit;
    edit.Focus(2);
    edit.Type("300");
    EXPECT_EQ(edit.FocusField(), 2);
    EXPECT_TRUE(edit.Selected());
    EXPECT_EQ(edit.Beeps(), 1);
    edit.Type(">");
    EXPECT_EQ(edit.FocusField(), 2);
    EXPECT_EQ(edit.Beeps(), 2);
    edit.Focus(1);
    EXPECT_EQ(edit.Address(), "0.255.0.0");
    // The fourth field does not beep, and its Right arrow just moves the caret.
    TIPEntryLogic logic;
    EXPECT_FALSE(logic.TextChanged(4, "999").Beep);
    EXPECT_FALSE(logic.KeyDown(4, TIPKey::Right, "999").Handled);
    EXPECT_FALSE(logic.KeyDown(1, TIPKey::Left, "999").Handled);
    EXPECT_EQ(TIPEntryLogic::TextOnExit(""), "0");
    EXPECT_EQ(TIPEntryLogic::TextOnExit(" "), "0");
    EXPECT_EQ(TIPEntryLogic::TextOnExit("256"), "255");
    EXPECT_EQ(TIPEntryLogic::TextOnExit("42"), "42");
}

TEST(IPEntryTest, KeysRefusedDroppedAndSubmitted) {
    TFakeIPEdit edit;
    edit.Type("a;");
    EXPECT_EQ(edit.Beeps(), 1);  // the letter beeps; the semicolon is dropped quietly
    EXPECT_EQ(edit.Address(), "0.0.0.0");
    edit.Type("\n");
    EXPECT_EQ(edit.Submits(), 1);
    edit.Type("4>>>>");
    EXPECT_EQ(edit.FocusField(), 1);  // round the four fields
    edit.Type("\b\b5");
    EXPECT_EQ(edit.Address(), "5.0.0.0");
}

TEST(IPEntryTest, Pasting) {
    struct Case {
        const char* clipboard;
        const char* address;  // after pasting into the selected field 2 of 1.2.3.4
    };
    const Case cases[] = {
        {"10.20.30.40", "10.20.30.40"},
        {" 192.168.0.7\n", "192.168.0.7"},
        {"200", "1.200.3.4"},
        {"12345", "1.123.3.4"},
        {"25x", "1.2.3.4"},
        {"300", "1.2.3.4"},
        {"10.20.30", "1.2.3.4"},
        {"10.20.30.256", "1.2.3.4"},
        {"", "1.2.3.4"},
    };
    for (const Case& c : cases) {
        TFakeIPEdit edit({"1", "2", "3", "4"});
        edit.Focus(2);
        edit.Paste(c.clipboard);
        EXPECT_EQ(edit.Address(), c.address) << c.clipboard;
    }
}

}  // namespace
}  // namespace hsweep::ui

namespace hsweep::ui {
namespace {

TEST(IPEntryTest, OctetsOfAnAddressText) {
    using Octets = std::array<int, 4>;
    EXPECT_EQ(TIPEntryLogic::OctetsOf("10.20.30.40"), (Octets{10, 20, 30, 40}));
    EXPECT_EQ(TIPEntryLogic::OctetsOf("192.168.1"), (Octets{192, 168, 1, 0}));
    EXPECT_EQ(TIPEntryLogic::OctetsOf("300.1.2.256"), (Octets{44, 1, 2, 0}));
    EXPECT_EQ(TIPEntryLogic::OctetsOf("-1.0.0.0"), (Octets{255, 0, 0, 0}));
    for (const char* bad : {"1.x.3.4", "", "1..3.4", "1.2.3.4.5"}) {
        EXPECT_THROW(TIPEntryLogic::OctetsOf(bad), EConvertError) << bad;
    }
}

}  // namespace
}  // namespace hsweep::ui
