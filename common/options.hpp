#pragma once
// Option lists of the drop-down controls, one ordered list per interface language.
// The order is the same in every language: a stored code is a position in this order.

#include <string_view>
#include <vector>

#include "common/language.hpp"

namespace quorvel {

enum class OptionTable {
    // Camera editors
    Mode,             // "Camera", "Video", "Camera+Video"
    PictureNumber,    // "01 Photo", "02 Photo", "03 Photo"
    SenseLevel,       // "Normal", "High", "Low", "Off"
    OnOff,            // "On", "Off"
    OffOn,            // "Off", "On": the reversed twin of OnOff
    IntervalUnit,     // "Sec", "Min"
    DateFormat,       // "YYMMDD", "MMDDYY", "DDMMYY" translated
    DateFormatFixed,  // "YYMMDD", "MMDDYY", "DDMMYY" in every language
    // Messaging editors
    AutoManualSmtp,         // "Auto", "Manual" of the SMTP editors
    AutoManualMms,          // "Auto", "Manual" of the MMS editors
    OffVgaSms,              // "Off", "VGA", "SMS"
    OffVgaQvgaSms,          // "Off", "VGA", "QVGA", "SMS"
    DomesticInternational,  // "Domestic ", "International"
    Countries,              // the messaging editors' country list, by slot 0..42
};

// The option texts of one table in a language.
std::vector<std::u16string_view> OptionTexts(OptionTable table, Language language);

}  // namespace quorvel
