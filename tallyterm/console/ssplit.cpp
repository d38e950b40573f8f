#include "ssplit.h"

const std::string split_space = " \t\f\r\n";

std::vector<std::string> ssplit(const std::string& s, unsigned int maxfields,
                                const std::string& separator) {
    std::vector<std::string> fields;
    std::string::size_type begin = s.find_first_not_of(separator);
    while (begin != std::string::npos && begin < s.size()) {
        std::string::size_type end;
        if (maxfields != 0 && --maxfields == 0) {
            end = s.find_last_not_of(separator) + 1;
        } else {
            end = s.find_first_of(separator, begin);
            if (end == std::string::npos) end = s.size();
        }
        fields.push_back(s.substr(begin, end - begin));
        begin = s.find_first_not_of(separator, end);
    }
    return fields;
}

std::vector<std::string> ssplit(const std::string& s, const std::string& separator,
                                unsigned int maxfields) {
    return ssplit(s, maxfields, separator);
}
