/*
 * Checks the operator names and connection presets of the MMS and GPRS tables against lists
 * written out here. MMS data is indexed by country slot, 0 to 42, and GPRS data by position in the
 * SMTP country list, 0 to 41; the two numberings agree up to 40 and part after it. Two helpers
 * pair each listed name with its preset, and the field tests run the text checks over these pairs.
 * The last test reads the raw tables, whose rows must stay in country order for the lookups to
 * work.
 */
#include "messaging/carrier_database.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "messaging/carrier_tables.hpp"
#include "messaging/country_list.hpp"

namespace quorvel {
namespace {

// The operator lists the editors show, country by country, in list order.
// clang-format off
const std::vector<std::vector<std::u16string>> kMmsOperatorNames = {
    {u"China Mobile", u"China Unicom"},  // 0 China
    {u"T-Mobile", u"AT&T"},  // 1 United States
    {u"Vodafone", u"T-Mobile", u"E-Plus", u"O2"},  // 2 Deutschland
    {u"Vodafone", u"O2", u"O2 Payandgo", u"Orange", u"3", u"Virgin", u"Vodafone Prepay", u"BT Mobile", u"ASDA Mobile"},  // 3 United Kingdom
    {u"Fido", u"Rogers"},  // 4 Canada
    {u"Telenor", u"Telia", u"Tele2 "},  // 5 Sweden
    {u"Mobitel", u"Izi Mobil", u"Si Mobil", u"Tusmobil", u"Bob", u"Telemach"},  // 6 Slovenia
    {u"Optimus", u"Vodafone"},  // 7 Portugal
    {u"Avea", u"Turkcell"},  // 8 Turkey
    {u"Orange", u"Sunrise", u"Swisscom"},  // 9 Schweiz
    {u"Orange", u"Vodafone", u"Telstra", u"Movistar"},  // 10 Spain
    {u"T-Mobile", u"Orange", u"O2"},  // 11 Slovakia
    {u"Мегафон", u"Билайн", u"МТС", u"Tele2"},  // 12 Russia
    {u"Orange", u"Telekom", u"Vodafone"},  // 13 Romania
    {u"ERA", u"Orange", u"Plus", u"Heyah", u"Play"},  // 14 Poland
    {u"T-Mobile", u"Vodafone"},  // 15 Netherlands
    {u"TIM", u"Vodafone", u"WIND", u"TRE"},  // 16 Italy
    {u"Meteor", u"Vodafone"},  // 17 Ireland
    {u"T-Mobile", u"Vodafone"},  // 18 Hungary
    {u"T-Cosmote", u"Vodafone"},  // 19 Greece
    {u"Bouygues", u"Orange", u"SFR", u"Free"},  // 20 France
    {u"Optus", u"Telstra", u"Mic1", u"Vodafone", u"Three", u"Virgin"},  // 21 Australia
    {u"A1", u"T-Mobile"},  // 22 Oesterreich
    {u"Brazil Telecom", u"Claro"},  // 23 Brazil
    {u"Globul", u"Mtel", u"Vivacom"},  // 24 Bulgaria
    {u"VIPNet", u"T-mobile HR"},  // 25 Croatia
    {u"Eurotel", u"O2", u"T-Mobile", u"Vodafone"},  // 26 Ceska republika
    {u"Sonofon", u"TDC", u"Telia"},  // 27 Denmark
    {u"Alands", u"DNA", u"Sonera", u"Elisa"},  // 28 Finland
    {u"Vodafone"},  // 29 New Zealand
    {u"Teila N", u"Telenor", u"Onecall", u"Tele2", u"NetworkNorway", u"Chess"},  // 30 Norway
    {u"Cell C", u"Virgin", u"MTN", u"Vodacom"},  // 31 South Africa
    {u"MobilNil", u"Vodafone"},  // 32 Egypt
    {u"KiyvStar", u"MTS", u"LIFE", u"Beeline UA", u"UMC Ukraine", u"Vodafone-MTS"},  // 33 Ukraine
    {u"Omnitel", u"Omnitel Ezio", u"Tele2 Pildyk", u"Bite"},  // 34 Lithuania
    {u"Idea", u"CellOne", u"BPL", u"Airtel", u"VodaFone"},  // 35 India
    {u"Okarte", u"Zelta zivtina", u"BITE Latvia"},  // 36 Latvia
    {u"MTC"},  // 37 Namibia
    {u"EMT", u"ELISA", u"TELE2"},  // 38 Estonia
    {u"Proximus", u"Mobistar", u"Base"},  // 39 Belgium
    {u"Cyta"},  // 40 Cyprus
    {u"Digicel"},  // 41 Cayman Islands
    {u"Golan Telecom"},  // 42 Israel
};
// Indexed by SMTP position, so Israel is 41 here and 42 in the MMS list. Operators have their own
// order too: Tusmobil is entry 2 of Slovenia here and entry 3 there. An operator index from one
// list must not be used with the other.
const std::vector<std::vector<std::u16string>> kGprsOperatorNames = {
    {u"China Mobile", u"China Unicom"},  // 0 China
    {u"T-Mobile", u"AT&T"},  // 1 United States
    {u"Vodafone", u"T-Mobile", u"E-Plus", u"O2"},  // 2 Deutschland
    {u"Vodafone", u"O2", u"T-Mobile", u"Orange", u"3", u"Virgin", u"Tesco Mobile", u"ASDA Mobile"},  // 3 United Kingdom
    {u"Fido", u"Rogers"},  // 4 Canada
    {u"Telenor", u"Telia", u"Tele2"},  // 5 Sweden
    {u"Mobitel", u"Simobil", u"Tusmobil", u"izimobil", u"Bob", u"Telemach"},  // 6 Slovenia
    {u"Optimus", u"Vodafone"},  // 7 Portugal
    {u"Avea", u"Turkcell"},  // 8 Turkey
    {u"Orange", u"Sunrise", u"Swisscom"},  // 9 Schweiz
    {u"Amena", u"Vodafone", u"Telefonica", u"Orange"},  // 10 Spain
    {u"T-Mobile", u"Orange", u"O2"},  // 11 Slovakia
    {u"Мегафон", u"Билайн", u"МТС", u"Tele2"},  // 12 Russia
    {u"Orange"},  // 13 Romania
    {u"ERA", u"Orange"},  // 14 Poland
    {u"T-Mobile", u"Vodafone"},  // 15 Netherlands
    {u"TIM", u"Vodafone", u"WIND", u"TRE"},  // 16 Italy
    {u"Meteor", u"Vodafone"},  // 17 Ireland
    {u"Pannon (contract)", u"Vodafone", u"T-Mobile"},  // 18 Hungary
    {u"T-Cosmote", u"Vodafone"},  // 19 Greece
    {u"Bouygues", u"Orange"},  // 20 France
    {u"Optus", u"Telstra", u"Vodafone", u"Three", u"Virgin"},  // 21 Australia
    {u"A1", u"T-Mobile"},  // 22 Oesterreich
    {u"Brazil Telecom", u"Claro"},  // 23 Brazil
    {u"Globul", u"Mtel", u"Vivacom"},  // 24 Bulgaria
    {u"VIPNet"},  // 25 Croatia
    {u"Eurotel", u"O2", u"T-Mobile", u"Vodafone"},  // 26 Ceska republika
    {u"TDC", u"Telia"},  // 27 Denmark
    {u"Radiolinja", u"DNA", u"Sonera", u"Elisa"},  // 28 Finland
    {u"Vodafone"},  // 29 New Zealand
    {u"Teila N", u"Telenor", u"Tele2", u"NetworkNorway"},  // 30 Norway
    {u"Cell C", u"Vodacom", u"MTN"},  // 31 South Africa
    {u"MobilNil", u"Vodafone"},  // 32 Egypt
    {u"KiyvStar", u"MTS", u"LIFE", u"Beeline UA", u"Vodafone-MTS"},  // 33 Ukraine
    {u"Omnitel", u"Bite"},  // 34 Lithuania
    {u"Idea", u"BPL", u"Airtel", u"VodaFone"},  // 35 India
    {u"LMT"},  // 36 Latvia
    {u"MTC"},  // 37 Namibia
    {u"EMT", u"ELISA", u"TELE2"},  // 38 Estonia
    {u"Proximus", u"Mobistar", u"Base"},  // 39 Belgium
    {u"Cyta"},  // 40 Cyprus
    {u"Golan Telecom"},  // 41 Israel
};
// clang-format on

// An operator: its country (slot for MMS, SMTP list position for GPRS) and its name.
using OperatorId = std::pair<int, std::u16string>;

// An MMS preset together with the slot and name it was found under, so that a failing text can be
// traced to its country.
struct MmsEntry {
    OperatorId id;
    MmsPreset preset;
};

// The GPRS counterpart. The number in its id is an SMTP position, so from 41 on it means another
// country than the same number in an MmsEntry.
struct GprsEntry {
    OperatorId id;
    GprsPreset preset;
};

// Looks up a preset for every listed name, using the place in the name list as the operator index;
// names and presets must therefore have the same order and count. A name without a preset is
// reported as a failure of the calling test and left out of the result, so the remaining entries
// are still checked.
std::vector<MmsEntry> AllMmsEntries() {
    std::vector<MmsEntry> entries;
    for (int slot = 0; slot < kMmsCountryCount; ++slot) {
        const std::vector<std::u16string> names = MmsOperatorNames(slot, false);
        for (int i = 0; i < static_cast<int>(names.size()); ++i) {
            const std::optional<MmsPreset> preset = LookupMmsPreset(slot, i);
            EXPECT_TRUE(preset.has_value()) << "slot " << slot << " operator " << i;
            if (preset) entries.push_back({{slot, names[i]}, *preset});
        }
    }
    return entries;
}

// Works as AllMmsEntries does, but walks the SMTP positions, as the GPRS queries expect.
std::vector<GprsEntry> AllGprsEntries() {
    std::vector<GprsEntry> entries;
    for (int position = 0; position < kSmtpCountryCount; ++position) {
        const std::vector<std::u16string> names = GprsOperatorNames(position, false);
        for (int i = 0; i < static_cast<int>(names.size()); ++i) {
            const std::optional<GprsPreset> preset = LookupGprsPreset(position, i);
            EXPECT_TRUE(preset.has_value()) << "position " << position << " operator " << i;
            if (preset) entries.push_back({{position, names[i]}, *preset});
        }
    }
    return entries;
}

// Printable ASCII without spaces: every preset text is typed into a camera field as is.
bool IsPlainAscii(std::string_view text) {
    for (char c : text) {
        // Bytes from 0x80 up are refused whether char is signed or not: as negative values they
        // fall below the blank, as positive ones above '~'.
        if (c <= ' ' || c > '~') return false;
    }
    // An empty text passes, which the field tests need because some preset fields may be empty.
    return true;
}

bool IsDecimal(std::string_view text) {
    // Refuses an empty text, unlike IsPlainAscii, so callers with an optional field must test for
    // emptiness first.
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Four dot-separated octets of one to three digits each, leading zeros allowed.
bool IsDottedIpv4(std::string_view text) {
    int octets = 0;
    // Each pass cuts one octet off the front, until no dot is left.
    while (true) {
        const std::size_t dot = text.find('.');
        // After the last dot find gives npos, and substr then takes the whole rest as the final
        // octet.
        const std::string_view octet = text.substr(0, dot);
        // The order matters: std::stoi runs only on one to three digits, so it can neither throw
        // on a letter nor overflow. An empty octet, as in "10..0.1", is already refused by
        // IsDecimal.
        if (!IsDecimal(octet) || octet.size() > 3 || std::stoi(std::string(octet)) > 255) {
            return false;
        }
        ++octets;
        if (dot == std::string_view::npos) break;
        // After a dot at the very end the rest is empty, and the next pass refuses it.
        text.remove_prefix(dot + 1);
    }
    // Every octet was valid by now, so only the count is open: "10.0.0" ends with 3 and
    // "10.0.0.1.5" with 5.
    return octets == 4;
}

TEST(CarrierDatabaseTest, MmsOperatorsPerCountryInListOrder) {
    // The loop indexes the expected list by slot, so a list of the wrong length has to end the
    // test first.
    ASSERT_EQ(kMmsOperatorNames.size(), 43u);
    int total = 0;
    for (int slot = 0; slot < kMmsCountryCount; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(MmsOperatorCount(slot), static_cast<int>(kMmsOperatorNames[slot].size()));
        EXPECT_EQ(MmsOperatorNames(slot, false), kMmsOperatorNames[slot]);
        total += MmsOperatorCount(slot);
    }
    // A total given on its own: an operator removed from both the table and the expected list
    // still changes it.
    EXPECT_EQ(total, 137);
}

TEST(CarrierDatabaseTest, GprsOperatorsPerSmtpPositionInListOrder) {
    // One entry fewer than the MMS list, as the Cayman Islands have no GPRS operators; the loop
    // below relies on this length.
    ASSERT_EQ(kGprsOperatorNames.size(), 42u);
    int total = 0;
    for (int position = 0; position < kSmtpCountryCount; ++position) {
        SCOPED_TRACE(position);
        EXPECT_EQ(GprsOperatorCount(position),
                  static_cast<int>(kGprsOperatorNames[position].size()));
        EXPECT_EQ(GprsOperatorNames(position, false), kGprsOperatorNames[position]);
        total += GprsOperatorCount(position);
    }
    EXPECT_EQ(total, 117);
}

// Asks both tables for index 41 and gets two different countries. A slot given to a GPRS query by
// mistake would find Israel for 41 and nothing for 42, while smaller numbers would hide the
// mistake.
TEST(CarrierDatabaseTest, GprsTableIsIndexedBySmtpPositionNotBySlot) {
    // Position 41 is Israel (slot 42); Cayman Islands (slot 41) has no GPRS operators.
    EXPECT_EQ(GprsOperatorNames(41, false), std::vector<std::u16string>{u"Golan Telecom"});
    EXPECT_EQ(MmsOperatorNames(41, false), std::vector<std::u16string>{u"Digicel"});
    EXPECT_EQ(MmsOperatorNames(42, false), std::vector<std::u16string>{u"Golan Telecom"});
    EXPECT_EQ(LookupGprsPreset(41, 0)->apn, "internet.golantelecom.net.il");
    EXPECT_EQ(LookupMmsPreset(41, 0)->apn, "wap");
    EXPECT_EQ(LookupMmsPreset(42, 0)->apn, "mms.golantelecom.net.il");
}

// Six names are common to both lists: nine MMS operators less the three named first, and eight
// GPRS operators less the two named after them.
TEST(CarrierDatabaseTest, UnitedKingdomListsNineMmsButEightGprsOperators) {
    const std::vector<std::u16string> mms = MmsOperatorNames(3, false);
    const std::vector<std::u16string> gprs = GprsOperatorNames(3, false);
    EXPECT_EQ(mms.size(), 9u);
    EXPECT_EQ(gprs.size(), 8u);
    const std::set<std::u16string> mmsNames(mms.begin(), mms.end());
    const std::set<std::u16string> gprsNames(gprs.begin(), gprs.end());
    for (std::u16string_view name : {u"O2 Payandgo", u"Vodafone Prepay", u"BT Mobile"}) {
        // The set is keyed by std::u16string and has no lookup by view, so the view is turned into
        // a string first.
        EXPECT_TRUE(mmsNames.contains(std::u16string(name)));
        EXPECT_FALSE(gprsNames.contains(std::u16string(name)));
    }
    for (std::u16string_view name : {u"T-Mobile", u"Tesco Mobile"}) {
        EXPECT_FALSE(mmsNames.contains(std::u16string(name)));
        EXPECT_TRUE(gprsNames.contains(std::u16string(name)));
    }
}

// The blank belongs to the MMS name and isn't trimmed by the query. Code that compares names
// between the two tables has to reckon with it.
TEST(CarrierDatabaseTest, SwedishMmsTele2KeepsItsTrailingSpace) {
    EXPECT_EQ(MmsOperatorNames(5, false)[2], u"Tele2 ");
    EXPECT_EQ(GprsOperatorNames(5, false)[2], u"Tele2");
}

// The flag changes the result for index 0 alone. For every other country it must have no effect,
// hence the loops that start at 1.
TEST(CarrierDatabaseTest, ChineseOperatorNamesOnlyForChinaAndOnlyWhenAsked) {
    const std::vector<std::u16string> chinese = {u"中国移动", u"中国联通"};
    const std::vector<std::u16string> english = {u"China Mobile", u"China Unicom"};
    EXPECT_EQ(MmsOperatorNames(0, true), chinese);
    EXPECT_EQ(MmsOperatorNames(0, false), english);
    EXPECT_EQ(GprsOperatorNames(0, true), chinese);
    EXPECT_EQ(GprsOperatorNames(0, false), english);
    for (int slot = 1; slot < kMmsCountryCount; ++slot) {
        EXPECT_EQ(MmsOperatorNames(slot, true), MmsOperatorNames(slot, false)) << slot;
    }
    for (int position = 1; position < kSmtpCountryCount; ++position) {
        EXPECT_EQ(GprsOperatorNames(position, true), GprsOperatorNames(position, false))
            << position;
    }
}

TEST(CarrierDatabaseTest, QueriesOutsideTheTablesFindNothing) {
    // One below the first slot, one past the last, which is 42, and one far outside. A count gives
    // 0, a name list is empty and a lookup holds no value.
    for (int slot : {-1, 43, 1000}) {
        EXPECT_EQ(MmsOperatorCount(slot), 0) << slot;
        EXPECT_TRUE(MmsOperatorNames(slot, true).empty()) << slot;
        EXPECT_FALSE(LookupMmsPreset(slot, 0).has_value()) << slot;
    }
    for (int position : {-1, 42, 1000}) {
        EXPECT_EQ(GprsOperatorCount(position), 0) << position;
        EXPECT_TRUE(GprsOperatorNames(position, true).empty()) << position;
        EXPECT_FALSE(LookupGprsPreset(position, 0).has_value()) << position;
    }
    // Operator indices just outside a country's list: China has two, Cyprus one.
    EXPECT_FALSE(LookupMmsPreset(0, 2).has_value());
    EXPECT_FALSE(LookupMmsPreset(0, -1).has_value());
    EXPECT_FALSE(LookupMmsPreset(40, 1).has_value());
    EXPECT_FALSE(LookupGprsPreset(0, 2).has_value());
    EXPECT_FALSE(LookupGprsPreset(40, 1).has_value());
    // The first operator of Cyprus is found, so the refusal of index 1 above is due to the
    // operator and not to the country.
    EXPECT_TRUE(LookupMmsPreset(40, 0).has_value());
}

TEST(CarrierDatabaseTest, LookupFindsTheListedOperatorsPreset) {
    // The third operator of Deutschland is E-Plus.
    const std::optional<MmsPreset> eplus = LookupMmsPreset(2, 2);
    // The lines below read through the optional, so a missing preset must end the test here.
    ASSERT_TRUE(eplus.has_value());
    EXPECT_EQ(eplus->apn, "mms.eplus.de");
    EXPECT_EQ(eplus->gateway, "212.23.97.153");
    EXPECT_EQ(eplus->port, "5080");
    const std::optional<GprsPreset> eplusGprs = LookupGprsPreset(2, 2);
    ASSERT_TRUE(eplusGprs.has_value());
    EXPECT_EQ(eplusGprs->apn, "internet.eplus.de");
    // Gateways keep their leading zeros as published.
    EXPECT_EQ(LookupMmsPreset(15, 0)->gateway, "010.010.010.011");
}

TEST(CarrierDatabaseTest, FranceFreeHasNoGatewayAndSwisscomGprsHasItsPublishedApn) {
    const std::optional<MmsPreset> free = LookupMmsPreset(20, 3);
    ASSERT_TRUE(free.has_value());
    // Ties index 3 to its name: if the list is reordered, this line says so instead of leaving
    // only odd preset values.
    EXPECT_EQ(MmsOperatorNames(20, false)[3], u"Free");
    EXPECT_FALSE(free->url.empty());
    EXPECT_FALSE(free->apn.empty());
    EXPECT_TRUE(free->gateway.empty());
    EXPECT_TRUE(free->port.empty());
    // A preset without gateway and port still counts as usable, because only the url and the apn
    // decide.
    EXPECT_TRUE(IsUsablePreset(*free));

    const std::optional<GprsPreset> swisscom = LookupGprsPreset(9, 2);
    ASSERT_TRUE(swisscom.has_value());
    EXPECT_EQ(GprsOperatorNames(9, false)[2], u"Swisscom");
    EXPECT_EQ(swisscom->apn, "gprs.swisscom.ch");
    EXPECT_TRUE(swisscom->account.empty());
    EXPECT_TRUE(swisscom->password.empty());
}

// Each refused sample lacks just one required text and has the others filled, so it shows that
// this one text decides. A preset with everything empty is refused too.
TEST(CarrierDatabaseTest, UsablePresetNeedsWhatTheFileNeeds) {
    // setup.dat needs the MMS centre and the APN; smtp.dat the APN. The rest may be empty.
    EXPECT_TRUE(IsUsablePreset(MmsPreset{"http://m", "apn", "", "", "", ""}));
    EXPECT_FALSE(IsUsablePreset(MmsPreset{"", "apn", "1.2.3.4", "80", "a", "p"}));
    EXPECT_FALSE(IsUsablePreset(MmsPreset{"http://m", "", "1.2.3.4", "80", "a", "p"}));
    EXPECT_FALSE(IsUsablePreset(MmsPreset{}));
    EXPECT_TRUE(IsUsablePreset(GprsPreset{"internet", "", ""}));
    EXPECT_FALSE(IsUsablePreset(GprsPreset{"", "user", "pass"}));
    // The operators of Australia and Spain the data does not have are not usable.
    EXPECT_FALSE(IsUsablePreset(*LookupMmsPreset(21, 2)));
    // The lookup does find an entry for these operators. Callers therefore have to ask
    // IsUsablePreset as well; finding a preset isn't enough.
    EXPECT_FALSE(IsUsablePreset(*LookupMmsPreset(10, 2)));
}

// Goes through every listed operator, so a text added to the table is checked without a change
// here. The limits differ by field, from 10 characters for the port to 50 for the url.
TEST(CarrierDatabaseTest, EveryMmsPresetTextIsPlainAsciiWithinItsFieldLimit) {
    for (const MmsEntry& entry : AllMmsEntries()) {
        const MmsPreset& p = entry.preset;
        // Pairs each text with the greatest length allowed for it. The views point into the entry,
        // which outlives them.
        const std::pair<std::string_view, std::size_t> fields[] = {
            {p.url, 50},  {p.apn, 30},     {p.gateway, 20},
            {p.port, 10}, {p.account, 30}, {p.password, 30}};
        for (const auto& [text, limit] : fields) {
            EXPECT_LE(text.size(), limit) << text;
            EXPECT_TRUE(IsPlainAscii(text)) << "slot " << entry.id.first << ": '" << text << "'";
        }
        // Gateway and port may be empty, and both helpers refuse an empty text, so the format is
        // checked only when there is one.
        if (!p.gateway.empty()) {
            EXPECT_TRUE(IsDottedIpv4(p.gateway)) << p.gateway;
        }
        if (!p.port.empty()) {
            EXPECT_TRUE(IsDecimal(p.port)) << p.port;
            // 65535 is the highest port number; the digits alone would let "99999" pass.
            EXPECT_LE(std::stol(std::string(p.port)), 65535) << p.port;
        }
    }
}

// All three GPRS texts share one limit of 32, so no table of limits is needed as for MMS.
TEST(CarrierDatabaseTest, EveryGprsPresetTextIsPlainAsciiWithinItsFieldLimit) {
    for (const GprsEntry& entry : AllGprsEntries()) {
        const GprsPreset& p = entry.preset;
        for (std::string_view text : {p.apn, p.account, p.password}) {
            EXPECT_LE(text.size(), 32u) << text;
            EXPECT_TRUE(IsPlainAscii(text))
                << "position " << entry.id.first << ": '" << text << "'";
        }
    }
}

// Tests the helpers themselves, as one that accepted everything would let the preset tests pass
// unnoticed.
TEST(CarrierDatabaseTest, CheckHelpersRejectMalformedTexts) {
    EXPECT_TRUE(IsDottedIpv4("172.028.023.131"));
    EXPECT_TRUE(IsDottedIpv4("10.0.0.172"));
    for (std::string_view bad : {"", "10.0.0", "10.0.0.1.5", "10.0.0.256", "mms.three.co.uk",
                                 "10..0.1", "10.0.0.1:8080", "0010.0.0.1"}) {
        EXPECT_FALSE(IsDottedIpv4(bad)) << bad;
    }
    // A blank at either end is enough to refuse a text, even when the rest is a proper address.
    EXPECT_FALSE(IsPlainAscii(" http://mmsc.sunrise.ch"));
    EXPECT_FALSE(IsPlainAscii("internet.tele2.no "));
    EXPECT_FALSE(IsDecimal("80a"));
}

TEST(CarrierDatabaseTest, TablesKeepEachCountryTogether) {
    // The lookups take a country's operators as one run of rows; a country split in two would
    // lose its later rows.
    int previous = -1;
    std::set<int> slots;
    for (const MmsCarrierRow& row : MmsCarrierTable()) {
        // Equal numbers are allowed, since a country has one row for each operator. A country that
        // came back after a later one would have a lower number than the row before it. Starting
        // at -1 lets slot 0 pass.
        EXPECT_GE(row.slot, previous) << "row of slot " << row.slot << " after slot " << previous;
        previous = row.slot;
        slots.insert(row.slot);
    }
    // 43 different slots with 0 as the lowest and 42 as the highest leave no gap, so every country
    // has at least one row.
    EXPECT_EQ(slots.size(), 43u);
    EXPECT_EQ(*slots.begin(), 0);
    EXPECT_EQ(*slots.rbegin(), 42);

    // Still 42 from the MMS rows; without the reset the first GPRS row, position 0, would fail.
    previous = -1;
    std::set<int> positions;
    for (const GprsCarrierRow& row : GprsCarrierTable()) {
        EXPECT_GE(row.smtpPosition, previous) << row.smtpPosition;
        previous = row.smtpPosition;
        positions.insert(row.smtpPosition);
    }
    // The same reasoning as for the slots: 42 different positions from 0 to 41 leave none without
    // an operator.
    EXPECT_EQ(positions.size(), 42u);
    EXPECT_EQ(*positions.begin(), 0);
    EXPECT_EQ(*positions.rbegin(), 41);
}

}  // namespace
}  // namespace quorvel
