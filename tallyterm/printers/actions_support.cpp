#include "actions_support.h"

#include <climits>
#include <cstdio>
#include <cstring>

int CommandWriter::Put(char c) {
    if (length_ >= capacity_) return 0;
    buffer_[length_++] = c;
    return 1;
}

int CommandWriter::Put(std::string_view text) {
    const int n = static_cast<int>(text.size()) < Left() ? static_cast<int>(text.size()) : Left();
    if (n <= 0) return 0;
    std::memcpy(buffer_ + length_, text.data(), static_cast<size_t>(n));
    length_ += n;
    return n;
}

int CommandWriter::Finish() {
    if (terminate_) buffer_[length_] = '\0';
    return length_;
}

void Answer::CutTo(int n) {
    if (n < 0) n = 0;
    if (n >= length) return;
    length = n;
    text[length] = '\0';
}

Answer AskAnswer(const char* prompt, bool newLine) {
    int length = 0;
    const char* typed = Ask(prompt, &length, newLine ? 1 : 0);
    Answer answer;
    if (length < 0) length = 0;
    if (length > MAX_ANSWER) length = MAX_ANSWER;
    std::memcpy(answer.text, typed, static_cast<size_t>(length));
    answer.text[length] = '\0';
    answer.length = length;
    return answer;
}

bool AskYes(const char* prompt) {
    const Answer answer = AskAnswer(prompt, true);
    return answer.length > 0 && answer.text[0] == 's';
}

int AskChoice(const char* prompt, bool newLine, int first, int last) {
    for (;;) {
        const int choice = DecimalValue(AskAnswer(prompt, newLine).View());
        if (choice >= first && choice <= last) return choice;
    }
}

int DecimalValue(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > INT_MAX) break;  // far outside every range asked for
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

int WriteGuardedCommand(int code, CheckKeyFunction genKey, const char* const* prompts,
                        int promptCount, int fieldLimit, char* Buffer, int Room) {
    constexpr int kMaxFields = 16;
    constexpr int kCheckLength = 5;  // 1Ch and four hexadecimal digits
    if (promptCount > kMaxFields) promptCount = kMaxFields;

    Answer fields[kMaxFields];
    for (int i = 0; i < promptCount; ++i) {
        fields[i] = AskAnswer(prompts[i], false);
        if (fieldLimit > 0) fields[i].CutTo(fieldLimit);
    }

    CommandWriter out(Buffer, Room);
    CommandWriter body(Buffer, Room - kCheckLength);
    char codeText[12];
    std::snprintf(codeText, sizeof codeText, "%d", code);
    char* argv[kMaxFields + 1] = {codeText};
    for (int i = 0; i < promptCount; ++i) {
        if (i > 0) body.PutSeparator();
        fields[i].CutTo(body.Put(fields[i].View()));
        argv[i + 1] = fields[i].text;
    }
    out.Skip(body.Written());
    char check[8];
    std::snprintf(check, sizeof check, "\x1C%04X", genKey(promptCount + 1, argv) & 0xFFFFu);
    out.Put(check);
    return out.Finish();
}
