// How the stand-in printer reads and writes the fields of its commands and answers.
#ifndef TALLYSIM_FISCAL_FORMAT_H
#define TALLYSIM_FISCAL_FORMAT_H

#include <string>
#include <string_view>

// A decimal amount ("12.5", "-3", "+0.25"); false for anything else, the empty text included.
bool ParseAmount(std::string_view text, double* value);
// A tax rate in hundredths of a percent ("21.00" is 2100); -1 when it is not a rate.
int RateKey(std::string_view text);

std::string Money(double amount);          // "%.2f"
std::string Rate(int key);                 // "21.00"
std::string Number8(unsigned number);      // "%08u"
std::string Number4(unsigned number);      // "%04u"
std::string Hex4(unsigned word);           // "%04X"
std::string Cp850(std::string_view utf8);  // a text of the sources as the printer sends it
std::string Now(const char* format);       // local time through strftime
std::string Today();                       // AAMMDD, local time

#endif
