// GPRS presets of the SMTP editors: one row per operator, countries by SMTP list position
// (position 41 is Israel), operators in list order.
// Fields: {position, name, {apn, account, password}}.
// Sources, as named in the row comments (the files are kept with the project's reference data):
//   apns-2013  android-apns-conf-2013-06.xml
//   apns-2016  android-apns-conf-2016-12.xml
//   mbpi       mbpi-20230416-serviceproviders.xml
// Each comment names the file, the entry (carrier name or provider) and its mcc-mnc. Texts are
// copied exactly as published; gateways keep their leading zeros.
// Where a file publishes both an internet and a WAP access point for an operator, the internet
// one is taken: a WAP gateway may not carry SMTP.
// A field the entry leaves empty stays empty. An operator that no file has in its country, or a
// brand whose own entry publishes nothing of the kind, has an empty preset ("none"): Auto mode
// then refuses it rather than send another operator's settings.

#include "messaging/carrier_tables.hpp"

#include <array>
#include <cstdint>
#include <iterator>

#include "messaging/text_pool.hpp"

namespace quorvel {
namespace {

// clang-format off
constexpr GprsCarrierRow kGprsCarriers[] = {
    // 0 China
    {0, u"China Mobile", {"cmnet", "", ""}},  // apns-2013 "China Mobile" 460-00
    {0, u"China Unicom", {"3gnet", "", ""}},  // apns-2013 "China Unicom 3G" 460-01

    // 1 United States
    {1, u"T-Mobile", {"epc.tmobile.com", "none", "none"}},  // apns-2013 "T-Mobile US" 310-260
    {1, u"AT&T", {"wap.cingular", "WAP@CINGULARGPRS.COM", ""}},  // apns-2013 "ATT" 310-410: the row under the AT&T name

    // 2 Deutschland
    {2, u"Vodafone", {"web.vodafone.de", "none", "none"}},  // apns-2013 "Vodafone DE" 262-02
    {2, u"T-Mobile", {"internet.t-mobile", "t-mobile", "tm"}},  // apns-2013 "T-Mobile Internet" 262-06
    {2, u"E-Plus", {"internet.eplus.de", "eplus", "internet"}},  // apns-2013 "E-Plus Web GPRS" 262-03
    {2, u"O2", {"internet", "", ""}},  // apns-2013 "o2" 262-07

    // 3 United Kingdom
    {3, u"Vodafone", {"Internet", "web", "web"}},  // apns-2013 "Vodafone UK Contract Internet" 234-15
    {3, u"O2", {"mobile.o2.co.uk", "O2web", "O2web"}},  // apns-2013 "O2 UK" 234-10
    {3, u"T-Mobile", {"general.t-mobile.uk", "t-mobile", "tm"}},  // apns-2013 "T-Mobile UK" 234-30
    {3, u"Orange", {"orangeinternet", "", ""}},  // apns-2013 "Orange UK" 234-33
    {3, u"3", {"three.co.uk", "", ""}},  // apns-2013 "3 UK" 234-20
    {3, u"Virgin", {"goto.virginmobile.uk", "user", ""}},  // apns-2013 "Virgin UK" 234-31
    {3, u"Tesco Mobile", {"prepay.tesco-mobile.com", "tescowap", "tescowap"}},  // apns-2013 "Tesco" 234-10
    {3, u"ASDA Mobile", {"everywhere", "eesecure", "secure"}},  // apns-2016 "ASDA Internet" 234-30

    // 4 Canada
    {4, u"Fido", {"internet.fido.ca", "", ""}},  // apns-2013 "Fido Internet" 302-370
    {4, u"Rogers", {"rogers-core-appl1.apn", "", ""}},  // apns-2013 "Rogers" 302-720

    // 5 Sweden
    {5, u"Telenor", {"internet.telenor.se", "", ""}},  // apns-2013 "Telenor SE" 240-08
    {5, u"Telia", {"online.telia.se", "*", ""}},  // apns-2013 "Telia SE" 240-01
    {5, u"Tele2", {"internet.tele2.se", "wap", "wap"}},  // apns-2013 "Tele2 SE" 240-07

    // 6 Slovenia
    {6, u"Mobitel", {"internet", "mobitel", "internet"}},  // apns-2013 "Mobitel Internet" 293-41
    {6, u"Simobil", {"internet.simobil.si", "simobil", "internet"}},  // apns-2013 "Si.mobil Internet" 293-40
    {6, u"Tusmobil", {"internet.tusmobil.si", "tusmobil", "internet"}},  // apns-2013 "Tusmobil Internet" 293-70
    {6, u"izimobil", {"", "", ""}},  // none: no file has Izi Mobil, and the Mobitel rows are another operator's
    {6, u"Bob", {"internet.simobil.si", "simobil", "internet"}},  // apns-2013 "Si.mobil Internet" 293-40: no row for Bob; a Si.mobil brand
    {6, u"Telemach", {"internet", "", ""}},  // mbpi Telemach 293-70

    // 7 Portugal
    {7, u"Optimus", {"umts", "", ""}},  // apns-2013 "Optimus Internet" 268-03
    {7, u"Vodafone", {"net2.vodafone.pt", "vodafone", "vodafone"}},  // apns-2013 "Vodafone PT Internet" 268-01

    // 8 Turkey
    {8, u"Avea", {"internet", "wap", "wap"}},  // apns-2013 "AVEA" 286-03
    {8, u"Turkcell", {"internet", "", ""}},  // apns-2013 "Turkcell" 286-01

    // 9 Schweiz
    {9, u"Orange", {"internet", "", ""}},  // apns-2013 "Orange CH" 228-03
    {9, u"Sunrise", {"internet", "", ""}},  // apns-2013 "Sunrise Internet" 228-02
    {9, u"Swisscom", {"gprs.swisscom.ch", "", ""}},  // apns-2013 "Swisscom" 228-01

    // 10 Spain
    {10, u"Amena", {"orangeworld", "orange", "orange"}},  // mbpi Amena 214-03
    {10, u"Vodafone", {"ac.vodafone.es", "vodafone", "vodafone"}},  // apns-2013 "Vodafone ES-Internet" 214-01
    {10, u"Telefonica", {"telefonica.es", "telefonica", "telefonica"}},  // mbpi "Movistar (Telefónica)" 214-07, entry "Telefónica": the older files have no row under the Telefonica name
    {10, u"Orange", {"internet", "orange", "orange"}},  // apns-2013 "Orange Internet ES" 214-03

    // 11 Slovakia
    {11, u"T-Mobile", {"internet", "", ""}},  // apns-2013 "T-Mobile SK" 231-02
    {11, u"Orange", {"internet", "", ""}},  // apns-2013 "Orange SK" 231-01
    {11, u"O2", {"o2internet", "", ""}},  // apns-2013 "O2 SK" 231-06

    // 12 Russia
    {12, u"Мегафон", {"internet", "", ""}},  // apns-2013 "Megafon Internet" 250-02
    {12, u"Билайн", {"internet.beeline.ru", "beeline", "beeline"}},  // apns-2013 "BeeLine RU" 250-99
    {12, u"МТС", {"internet.mts.ru", "mts", "mts"}},  // apns-2013 "MTS RU" 250-01
    {12, u"Tele2", {"internet.tele2.ru", "", ""}},  // apns-2013 "Tele2 RU" 250-20

    // 13 Romania
    {13, u"Orange", {"internet", "", ""}},  // apns-2013 "Orange RO" 226-10

    // 14 Poland
    {14, u"ERA", {"erainternet", "erainternet", "erainternet"}},  // apns-2013 "Era Internet" 260-02
    {14, u"Orange", {"internet", "internet", "internet"}},  // apns-2013 "Orange PL" 260-03

    // 15 Netherlands
    {15, u"T-Mobile", {"internet", "", ""}},  // apns-2013 "T-Mobile NL" 204-16 (apn internet): the internet row, not the smartsites.t-mobile WAP row
    {15, u"Vodafone", {"live.vodafone.com", "vodafone", "vodafone"}},  // apns-2013 "Vodafone NL" 204-04

    // 16 Italy
    {16, u"TIM", {"ibox.tim.it", "", ""}},  // apns-2013 "TIM IT" 222-01: the internet row, not "TIM IT WAP"
    {16, u"Vodafone", {"mobile.vodafone.it", "", ""}},  // apns-2013 "Vodafone IT" 222-10
    {16, u"WIND", {"internet.wind", "", ""}},  // apns-2013 "Wind IT WEB" 222-88
    {16, u"TRE", {"tre.it", "", ""}},  // apns-2013 "3" 222-99

    // 17 Ireland
    {17, u"Meteor", {"data.mymeteor.ie", "", ""}},  // apns-2013 "Meteor Data" 272-03: the internet row, not the "Eircom/Meteor" WAP row
    {17, u"Vodafone", {"isp.vodafone.ie", "vodafone", "vodafone"}},  // apns-2013 "Vodafone IE-ISP" 272-01

    // 18 Hungary
    {18, u"Pannon (contract)", {"net", "", ""}},  // apns-2013 "Pannon" 216-01
    {18, u"Vodafone", {"internet.vodafone.net", "", ""}},  // apns-2013 "Vodafone HU" 216-70
    {18, u"T-Mobile", {"internet", "", ""}},  // apns-2013 "T-Mobile NET GPRS" 216-30

    // 19 Greece
    {19, u"T-Cosmote", {"internet", "", ""}},  // apns-2013 "Cosmote Wireless Internet" 202-01: listed under the Cosmote name
    {19, u"Vodafone", {"internet.vodafone.gr", "user", "pass"}},  // apns-2013 "Vf Internet" 202-05

    // 20 France
    {20, u"Bouygues", {"ebouygtel.com", "", ""}},  // apns-2013 "BouyguesGPRS ISP" 208-21
    {20, u"Orange", {"orange.fr", "orange", "orange"}},  // apns-2013 "Orange Internet" 208-01

    // 21 Australia
    {21, u"Optus", {"yesinternet", "*", "*"}},  // apns-2013 "Optus Internet" 505-02
    {21, u"Telstra", {"Telstra.wap", "", ""}},  // apns-2013 "Telstra Internet" 505-01
    {21, u"Vodafone", {"vfinternet.au", "*", "*"}},  // apns-2013 "Vodafone AU" 505-03
    {21, u"Three", {"3netaccess", "", ""}},  // apns-2013 "3Internet" 505-12
    {21, u"Virgin", {"virgininternet", "*", "*"}},  // apns-2013 "Virgin AU" 505-02

    // 22 Oesterreich
    {22, u"A1", {"a1.net", "ppp@A1plus.at", "ppp"}},  // apns-2013 "A1" 232-01
    {22, u"T-Mobile", {"gprsinternet", "t-mobile", "tm"}},  // apns-2013 "T-Mobile AT" 232-03

    // 23 Brazil
    {23, u"Brazil Telecom", {"brt.br", "brt", "brt"}},  // apns-2013 "BrT Internet" 724-16
    {23, u"Claro", {"claro.com.br", "claro", "claro"}},  // apns-2013 "Claro BR" 724-05

    // 24 Bulgaria
    {24, u"Globul", {"globul", "globul", ""}},  // apns-2013 "GLOBUL Internet" 284-05
    {24, u"Mtel", {"inet-gprs.mtel.bg", "", ""}},  // apns-2013 "M-Tel Internet" 284-01
    {24, u"Vivacom", {"internet.vivacom.bg", "VIVACOM", "VIVACOM"}},  // apns-2013 "VIVACOM Internet" 284-03

    // 25 Croatia
    {25, u"VIPNet", {"gprs0.vipnet.hr", "", ""}},  // apns-2013 "VIPnet" 219-10 (apn gprs0.vipnet.hr)

    // 26 Ceska republika
    {26, u"Eurotel", {"internet", "", ""}},  // apns-2013 "O2 CZ-Internet" 230-02: Eurotel was renamed O2 Czech Republic
    {26, u"O2", {"internet", "", ""}},  // apns-2013 "O2 CZ-Internet" 230-02
    {26, u"T-Mobile", {"internet.t-mobile.cz", "wap", "wap"}},  // apns-2013 "T-Mobile CZ" 230-01
    {26, u"Vodafone", {"internet", "", ""}},  // apns-2013 "Vodafone CZ" 230-03

    // 27 Denmark
    {27, u"TDC", {"internet", "", ""}},  // apns-2013 "TDC Internet" 238-01
    {27, u"Telia", {"www.internet.mtelia.dk", "", ""}},  // apns-2013 "Telia DK" 238-20

    // 28 Finland
    {28, u"Radiolinja", {"internet", "", ""}},  // apns-2013 "Elisa Internet" 244-05: Radiolinja was renamed Elisa
    {28, u"DNA", {"internet", "", ""}},  // apns-2013 "DNA Internet" 244-03
    {28, u"Sonera", {"Internet", "", ""}},  // apns-2013 "Sonera" 244-91
    {28, u"Elisa", {"Internet", "", ""}},  // apns-2013 "Elisa FI" 244-05

    // 29 New Zealand
    {29, u"Vodafone", {"www.vodafone.net.nz", "", ""}},  // apns-2013 "Vodafone NZ" 530-01

    // 30 Norway
    {30, u"Teila N", {"internet.netcom.no", "", ""}},  // apns-2013 "Netcom Internet" 242-02: Telia Norway, formerly NetCom
    {30, u"Telenor", {"telenor.smart", "", ""}},  // apns-2016 "Telenor" 242-01: no 2013 row under the Telenor name
    {30, u"Tele2", {"internet.tele2.no", "", ""}},  // apns-2013 "Tele2 NO Internet" 242-03
    {30, u"NetworkNorway", {"internet", "", ""}},  // apns-2013 "NwN" 242-05

    // 31 South Africa
    {31, u"Cell C", {"Internet", "", ""}},  // apns-2013 "Cell C" 655-07
    {31, u"Vodacom", {"internet", "", ""}},  // apns-2013 "Vodacom ZA" 655-01
    {31, u"MTN", {"myMTN", "mtn", "mtn"}},  // apns-2013 "MTN ZA" 655-10

    // 32 Egypt
    {32, u"MobilNil", {"mobinilweb", "", ""}},  // apns-2013 "Mobinil" 602-01
    {32, u"Vodafone", {"internet.vodafone.net", "internet", "internet"}},  // apns-2013 "Vodafone EG" 602-02

    // 33 Ukraine
    {33, u"KiyvStar", {"www.kyivstar.net", "", ""}},  // apns-2013 "Kyivstar EDGE" 255-03
    {33, u"MTS", {"internet", "", ""}},  // apns-2013 "MTS UA" 255-01 (apn internet)
    {33, u"LIFE", {"internet", "", ""}},  // apns-2013 "life" 255-06
    {33, u"Beeline UA", {"internet.beeline.ua", "", ""}},  // apns-2013 "Beeline-internet" 255-02: the "Beeline UA" row misspells the apn as internet.beeeline.ua
    {33, u"Vodafone-MTS", {"internet", "", ""}},  // apns-2013 "MTS UA" 255-01 (apn internet): MTS Ukraine was rebranded Vodafone; no row under that name

    // 34 Lithuania
    {34, u"Omnitel", {"gprs.startas.lt", "omni", "omni"}},  // apns-2013 "Omnitel" 246-01
    {34, u"Bite", {"banga", "", ""}},  // apns-2013 "Bite LT Internet" 246-02

    // 35 India
    {35, u"Idea", {"internet", "", ""}},  // apns-2013 "IDEA" 404-04
    {35, u"BPL", {"www", "MSISDN", "bplmmsc"}},  // apns-2013 "BPL" 404-21
    {35, u"Airtel", {"airtelgprs.com", "", ""}},  // apns-2013 "Airtel" 404-02
    {35, u"VodaFone", {"www", "", ""}},  // apns-2013 "Vodafone IN" 404-01

    // 36 Latvia
    {36, u"LMT", {"internet.lmt.lv", "", ""}},  // apns-2013 "LMT" 247-01

    // 37 Namibia
    {37, u"MTC", {"ppsinternet", "ppsuser", "ppsuser"}},  // mbpi MTC 649-01, "Tango": no apns row for Namibia

    // 38 Estonia
    {38, u"EMT", {"internet.emt.ee", "", ""}},  // apns-2013 "EMT" 248-01: no account is published
    {38, u"ELISA", {"internet", "", ""}},  // apns-2013 "Elisa EE" 248-02: no account is published
    {38, u"TELE2", {"internet.tele2.ee", "wap", "wap"}},  // apns-2013 "Tele2 EE" 248-03

    // 39 Belgium
    {39, u"Proximus", {"internet.proximus.be", "", ""}},  // apns-2013 "Proximus Internet" 206-01
    {39, u"Mobistar", {"mworld.be", "mobistar", "mobistar"}},  // apns-2013 "Mobistar" 206-10
    {39, u"Base", {"gprs.base.be", "base", "base"}},  // apns-2013 "BASE Belgium" 206-20

    // 40 Cyprus
    {40, u"Cyta", {"internet", "", ""}},  // apns-2013 "Cytamobile" 280-01

    // 41 Israel
    {41, u"Golan Telecom", {"internet.golantelecom.net.il", "", ""}},  // apns-2013 "Golan Telecom" 425-08
};
// clang-format on

// The rows above are only read while compiling: the program keeps them pooled.
constexpr std::size_t kRowCount = std::size(kGprsCarriers);

constexpr std::size_t kNameCharacters = [] {
    std::size_t count = 0;
    for (const GprsCarrierRow& row : kGprsCarriers) count += row.name.size();
    return count;
}();

constexpr std::size_t kPresetCharacters = [] {
    std::size_t count = 0;
    for (const GprsCarrierRow& row : kGprsCarriers) {
        const GprsPreset& p = row.preset;
        count += p.apn.size() + p.account.size() + p.password.size();
    }
    return count;
}();

struct PooledGprsRow {
    std::uint8_t smtpPosition;
    PooledText name;
    std::array<PooledText, 3> preset;
};

struct PooledTable {
    TextPool<char16_t, kNameCharacters> names;
    TextPool<char, kPresetCharacters> presets;
    std::array<PooledGprsRow, kRowCount> rows;
};

constexpr PooledTable kPooled = [] {
    PooledTable table{};
    for (std::size_t i = 0; i < kRowCount; ++i) {
        const GprsCarrierRow& row = kGprsCarriers[i];
        const GprsPreset& p = row.preset;
        table.rows[i] = {static_cast<std::uint8_t>(row.smtpPosition),
                         table.names.Add(row.name),
                         {table.presets.Add(p.apn), table.presets.Add(p.account),
                          table.presets.Add(p.password)}};
    }
    return table;
}();

GprsCarrierRow Unpooled(const PooledGprsRow& row) {
    const PooledTable& table = kPooled;
    return {row.smtpPosition,
            table.names.Text(row.name),
            {table.presets.Text(row.preset[0]), table.presets.Text(row.preset[1]),
             table.presets.Text(row.preset[2])}};
}

}  // namespace

std::span<const GprsCarrierRow> GprsCarrierTable() {
    // Made on first use, so a run that needs no carrier pays nothing for them.
    static const std::array<GprsCarrierRow, kRowCount> rows = [] {
        std::array<GprsCarrierRow, kRowCount> unpooled{};
        for (std::size_t i = 0; i < kRowCount; ++i) unpooled[i] = Unpooled(kPooled.rows[i]);
        return unpooled;
    }();
    return rows;
}

}  // namespace quorvel
