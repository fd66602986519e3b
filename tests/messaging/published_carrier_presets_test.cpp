// Each carrier preset against the published entry it was taken from; and, by name with the
// reason, each operator whose preset has other texts than the planned presence of the preset
// lists. The values below were copied from the reference data (data/carriers/), not from the
// product's tables, so a row that drifts from its source fails here by name.

#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "messaging/carrier_database.hpp"
#include "messaging/country_list.hpp"

namespace quorvel {
namespace {

// Names the data set a row was copied from. Only None changes what the checks do: ExpectPublished
// then requires the preset to hold no text at all. The other three values are notes for the reader
// and are not compared with anything, so swapping one for another cannot make a test pass or fail.
enum class Source {
    Apns2013,  // android-apns-conf-2013-06.xml
    Apns2016,  // android-apns-conf-2016-12.xml
    Mbpi,      // mbpi-20230416-serviceproviders.xml
    None,      // no file has this operator in this country
};

// Says where a row's values can be looked up again. The entry and network go into the failure
// message of ExpectPublished and nowhere else, so a wrong one shows up only as a misleading
// message. Rows with Source::None leave both texts empty. An origin may be shared: at MMS slot 6,
// two pairs of operators point at the same two entries and carry the same values.
struct Origin {
    // A provider may be on file and still publish no settings of one kind. The MMS row at slot 37
    // has Mbpi here with six empty texts, which is different from None, where the operator itself
    // was not found.
    Source file;
    std::string_view entry;    // carrier name, or the provider of the provider database
    // This is not a key: one network can carry several entries, as 234-10 does for the postpaid
    // and prepaid rows at MMS slot 3, so the entry name is needed to tell them apart.
    std::string_view network;  // mcc-mnc the entry is filed under
};

// Country: slot for MMS, SMTP list position for GPRS. Operators in list order.
struct PublishedMms {
    // Rows have to be sorted by this index, because ExpectPublished walks the table and the
    // product's lists side by side. MMS rows run from 0 to 42 and GPRS rows from 0 to 41. The two
    // numberings agree up to 40 and then part, so the operator at MMS slot 42 is found under 41 in
    // the GPRS table.
    int country;
    // Compared with the product's operator name code unit by code unit, so spelling, case and
    // spaces count. The MMS name at slot 5 that ends in a space has to keep it, although the
    // matching GPRS row has no such space.
    std::u16string_view name;
    Origin origin;
    // The braces fill url, apn, gateway, port, account and password in that order. A text is kept
    // exactly as published, zero padding included: at slot 3 one gateway ends in .012 and another
    // in .12, and SamePreset treats the two as different.
    MmsPreset published;  // empty texts where the entry publishes nothing of its kind
};

// The GPRS counterpart of PublishedMms, with the same field names so that ExpectPublished can be
// one template for both. The preset has only three texts, filled in the order apn, account,
// password.
struct PublishedGprs {
    int country;
    std::u16string_view name;
    Origin origin;
    GprsPreset published;
};

// clang-format off
const PublishedMms kPublishedMms[] = {
    {0, u"China Mobile", {Source::Apns2013, "China Mobile MMS", "460-00"}, {"http://mmsc.monternet.com", "cmwap", "10.0.0.172", "80", "", ""}},
    {0, u"China Unicom", {Source::Apns2013, "China Unicom MMS", "460-01"}, {"http://mmsc.myuni.com.cn", "uniwap", "10.0.0.172", "80", "", ""}},
    {1, u"T-Mobile", {Source::Apns2013, "T-Mobile US", "310-260"}, {"http://mms.msg.eng.t-mobile.com/mms/wapenc", "epc.tmobile.com", "", "", "none", "none"}},
    {1, u"AT&T", {Source::Apns2013, "Cingular MMS", "310-170"}, {"http://mmsc.cingular.com", "wap.cingular", "66.209.11.32", "8080", "WAP@CINGULARGPRS.COM", "CINGULAR1"}},
    {2, u"Vodafone", {Source::Apns2013, "Vodafone DE-MMS", "262-02"}, {"http://139.7.24.1/servlets/mms", "event.vodafone.de", "139.7.29.17", "80", "", ""}},
    {2, u"T-Mobile", {Source::Apns2013, "T-Mobile Internet", "262-06"}, {"http://mms.t-mobile.de/servlets/mms", "internet.t-mobile", "172.28.23.131", "8008", "t-mobile", "tm"}},
    {2, u"E-Plus", {Source::Apns2013, "E-Plus MMS", "262-03"}, {"http://mms/eplus/", "mms.eplus.de", "212.23.97.153", "5080", "mms", "eplus"}},
    {2, u"O2", {Source::Apns2013, "o2", "262-07"}, {"http://10.81.0.7:8002", "internet", "82.113.100.5", "8080", "", ""}},
    {3, u"Vodafone", {Source::Apns2013, "Vodafone UK Contract WAP", "234-15"}, {"http://mms.vodafone.co.uk/servlets/mms", "wap.vodafone.co.uk", "212.183.137.012", "8799", "wap", "wap"}},
    {3, u"O2", {Source::Apns2013, "O2 MMS Postpay", "234-10"}, {"http://mmsc.mms.o2.co.uk:8002", "wap.o2.co.uk", "193.113.200.195", "8080", "o2wap", "password"}},
    {3, u"O2 Payandgo", {Source::Apns2013, "O2 MMS Prepay", "234-10"}, {"http://mmsc.mms.o2.co.uk:8002", "payandgo.o2.co.uk", "193.113.200.195", "8080", "payandgo", "password"}},
    {3, u"Orange", {Source::Apns2013, "Orange MMS", "234-34"}, {"http://mms.orange.co.uk/", "orangemms", "192.168.224.010", "8080", "", ""}},
    {3, u"3", {Source::Apns2016, "3 MMS", "234-20"}, {"http://mms.um.three.co.uk:10021/mmsc", "three.co.uk", "217.171.129.2", "8799", "", ""}},
    {3, u"Virgin", {Source::Apns2013, "Virgin UK MMS", "234-31"}, {"http://mms.virginmobile.co.uk:8002", "goto.virginmobile.uk", "193.30.166.2", "8080", "", ""}},
    {3, u"Vodafone Prepay", {Source::Apns2013, "Vodafone Prepay", "234-15"}, {"http://mms.vodafone.co.uk/servlets/mms", "pp.vodafone.co.uk", "212.183.137.12", "8799", "wap", "wap"}},
    {3, u"BT Mobile", {Source::Apns2016, "BT Mobile", "234-15"}, {"http://mms.bt.com/servlets/mms", "btmobile.bt.com", "212.183.137.12", "8799", "bt", "bt"}},
    {3, u"ASDA Mobile", {Source::Apns2016, "ASDA MMS", "234-30"}, {"http://mms", "eezone", "149.254.201.135", "8080", "eesecure", "secure"}},
    {4, u"Fido", {Source::Apns2013, "Fido Default", "302-370"}, {"http://mms.fido.ca", "fido-core-appl1.apn", "205.151.11.13", "80", "", ""}},
    {4, u"Rogers", {Source::Apns2013, "Rogers", "302-720"}, {"http://mms.gprs.rogers.com", "rogers-core-appl1.apn", "10.128.1.69", "80", "", ""}},
    {5, u"Telenor", {Source::Apns2013, "Telenor SE MMS", "240-08"}, {"http://mms", "services.telenor.se", "172.30.253.241", "8799", "", ""}},
    {5, u"Telia", {Source::Apns2013, "Telia SE MMS", "240-01"}, {"http://mmss/", "mms.telia.se", "193.209.134.132", "80", "mms", "telia"}},
    {5, u"Tele2 ", {Source::Apns2013, "Tele2", "240-07"}, {"http://mmsc.tele2.se", "internet.tele2.se", "130.244.202.30", "8080", "", ""}},
    {6, u"Mobitel", {Source::Apns2013, "Mobitel MMS", "293-41"}, {"http://mms.mobitel.si/servlets/mms", "internet", "213.229.249.40", "8080", "mobitel", "internet"}},
    {6, u"Izi Mobil", {Source::None, "", ""}, {"", "", "", "", "", ""}},
    {6, u"Si Mobil", {Source::Apns2013, "Si.mobil MMS", "293-40"}, {"http://mmc", "mms.simobil.si", "80.95.224.46", "9201", "simobil", "internet"}},
    {6, u"Tusmobil", {Source::Apns2013, "Tusmobil MMS", "293-70"}, {"http://mms.tusmobil.si:8002", "mms.tusmobil.si", "091.185.221.085", "8080", "tusmobil", "mms"}},
    {6, u"Bob", {Source::Apns2013, "Si.mobil MMS", "293-40"}, {"http://mmc", "mms.simobil.si", "80.95.224.46", "9201", "simobil", "internet"}},
    {6, u"Telemach", {Source::Apns2013, "Tusmobil MMS", "293-70"}, {"http://mms.tusmobil.si:8002", "mms.tusmobil.si", "091.185.221.085", "8080", "tusmobil", "mms"}},
    {7, u"Optimus", {Source::Apns2013, "Optimus MMS", "268-03"}, {"http://mmsc:10021/mmsc", "mms", "62.169.66.5", "8799", "", ""}},
    {7, u"Vodafone", {Source::Apns2013, "Vodafone PT MMS", "268-01"}, {"http://mms/servlets/mms", "vas.vodafone.pt", "213.30.27.63", "8799", "vas", "vas"}},
    {8, u"Avea", {Source::Apns2013, "AVEA MMS", "286-03"}, {"http://mms.avea.com.tr/servlets/mms", "mms", "213.161.151.201", "8080", "mms", "mms"}},
    {8, u"Turkcell", {Source::Apns2013, "Turkcell MMS", "286-01"}, {"http://mms.turkcell.com.tr/servlets/mms", "mms", "212.252.169.217", "9201", "mms", "mms"}},
    {9, u"Orange", {Source::Apns2013, "Orange CH-MMS", "228-03"}, {"http://192.168.151.3:8002", "mms", "192.168.151.002", "8080", "", ""}},
    {9, u"Sunrise", {Source::Apns2016, "Sunrise MMS", "228-02"}, {"http://mmsc.sunrise.ch", "mms.sunrise.ch", "212.35.34.75", "8080", "mms", "mms"}},
    {9, u"Swisscom", {Source::Apns2013, "Swisscom MMS", "228-01"}, {"http://mms.natel.ch:8079", "event.swisscom.ch", "192.168.210.2", "8080", "", ""}},
    {10, u"Orange", {Source::Apns2013, "Orange ES MMS", "214-03"}, {"http://mms.orange.es", "orangemms", "172.22.188.25", "8080", "orange", "orange"}},
    {10, u"Vodafone", {Source::Apns2013, "Vodafone ES MMS", "214-01"}, {"http://mmsc.vodafone.es/servlets/mms", "mms.vodafone.net", "212.73.32.10", "80", "wap@wap", "wap125"}},
    {10, u"Telstra", {Source::None, "", ""}, {"", "", "", "", "", ""}},
    {10, u"Movistar", {Source::Apns2013, "Movistar ES-MMS", "214-07"}, {"http://mms.movistar.com", "telefonica.es", "10.138.255.5", "8080", "telefonica", "telefonica"}},
    {11, u"T-Mobile", {Source::Apns2013, "T-Mobile SK MMS", "231-02"}, {"http://mms", "mms", "192.168.1.1", "8080", "mms", "mms"}},
    {11, u"Orange", {Source::Apns2013, "Orange SK MMS", "231-01"}, {"http://imms.orange.sk", "mms", "213.151.208.145", "8799", "wap", "wap"}},
    {11, u"O2", {Source::Apns2013, "O2 SK MMS", "231-06"}, {"http://mms.o2world.sk:8002", "o2mms", "10.97.1.11", "8080", "", ""}},
    {12, u"Мегафон", {Source::Apns2013, "Megafon MMS", "250-02"}, {"http://mmsc:8002", "mms", "10.10.10.10", "8080", "mms", "mms"}},
    {12, u"Билайн", {Source::Apns2013, "BeeLine RU MMS", "250-99"}, {"http://mms/", "mms.beeline.ru", "192.168.094.023", "8080", "beeline", "beeline"}},
    {12, u"МТС", {Source::Apns2013, "MTS RU MMS", "250-01"}, {"http://mmsc", "mms.mts.ru", "192.168.192.192", "8080", "mts", "mts"}},
    {12, u"Tele2", {Source::Apns2013, "Tele2 RU MMS", "250-20"}, {"http://mmsc.tele2.ru", "mms.tele2.ru", "193.12.40.65", "8080", "", ""}},
    {13, u"Orange", {Source::Apns2013, "Orange RO MMS", "226-10"}, {"http://wap.mms.orange.ro:8002", "mms", "62.217.247.252", "8799", "", ""}},
    {13, u"Telekom", {Source::Apns2013, "Cosmote RO MMS", "226-03"}, {"http://mmsc1.mms.cosmote.ro:8002", "mms", "10.252.1.62", "8080", "mms", "mms"}},
    {13, u"Vodafone", {Source::Apns2013, "Vodafone RO MMS", "226-01"}, {"http://multimedia/servlets/mms", "mms.vodafone.ro", "193.230.161.231", "8080", "mms", "vodafone"}},
    {14, u"ERA", {Source::Apns2013, "Era MMS", "260-02"}, {"http://mms.era.pl/servlets/mms", "eramms", "213.158.194.226", "8080", "eramms", "eramms"}},
    {14, u"Orange", {Source::Apns2013, "Orange PL MMS", "260-03"}, {"http://mms.orange.pl", "mms", "192.168.006.104", "8080", "mms", "mms"}},
    {14, u"Plus", {Source::Apns2013, "Plus MMS", "260-01"}, {"http://mms.plusgsm.pl:8002", "mms.plusgsm.pl", "212.2.96.16", "8080", "", ""}},
    {14, u"Heyah", {Source::Apns2016, "Heyah MMS", "260-02"}, {"http://mms.heyah.pl/servlets/mms", "heyahmms", "213.158.194.57", "8080", "heyah", "heyah"}},
    {14, u"Play", {Source::Apns2013, "Play MMS", "260-06"}, {"http://10.10.28.164/mms/wapenc", "mms", "10.10.25.5", "8080", "", ""}},
    {15, u"T-Mobile", {Source::Apns2013, "T-Mobile NL-MMS", "204-16"}, {"http://t-mobilemms", "mms", "010.010.010.011", "8080", "tmobilemms", "tmobilemms"}},
    {15, u"Vodafone", {Source::Apns2013, "Vodafone NL", "204-04"}, {"http://mmsc.mms.vodafone.nl", "live.vodafone.com", "192.168.251.150", "8799", "vodafone", "vodafone"}},
    {16, u"TIM", {Source::Apns2013, "TIM MMS", "222-01"}, {"http://mms.tim.it/servlets/mms", "mms.tim.it", "213.230.130.89", "80", "", ""}},
    {16, u"Vodafone", {Source::Apns2013, "Vodafone IT MMS", "222-10"}, {"http://mms.vodafone.it/servlets/mms", "mms.vodafone.it", "10.128.224.10", "80", "", ""}},
    {16, u"WIND", {Source::Apns2013, "Wind IT MMS", "222-88"}, {"http://mms.wind.it", "mms.wind", "212.245.244.011", "8080", "", ""}},
    {16, u"TRE", {Source::Apns2016, "3", "222-99"}, {"http://10.216.59.240:10021/mmsc", "tre.it", "62.13.171.3", "8799", "", ""}},
    {17, u"Meteor", {Source::Apns2013, "Meteor MMS", "272-03"}, {"http://mms.mymeteor.ie", "mms.mymeteor.ie", "010.085.085.085", "8799", "my", "wap"}},
    {17, u"Vodafone", {Source::Apns2013, "Vodafone IE-MMS", "272-01"}, {"http://www.vodafone.ie/mms", "mms.vodafone.net", "10.24.59.200", "80", "", ""}},
    {18, u"T-Mobile", {Source::Apns2013, "T-Mobile HU MMS", "216-30"}, {"http://mms.t-mobile.hu/servlets/mms", "mms", "212.51.126.10", "8080", "mms", "mms"}},
    {18, u"Vodafone", {Source::Apns2013, "Vodafone HU MMS", "216-70"}, {"http://mms.vodafone.hu/servlets/mms", "mms.vodafone.net", "80.244.97.2", "8080", "", ""}},
    {19, u"T-Cosmote", {Source::Apns2013, "Cosmote MMS", "202-01"}, {"http://195.167.65.220:8002", "mms", "10.10.10.20", "8080", "", ""}},
    {19, u"Vodafone", {Source::Apns2013, "Vodafone GR-MMS", "202-05"}, {"http://mms.vodafone.gr", "mms.vodafone.net", "213.249.19.49", "5080", "user", "pass"}},
    {20, u"Bouygues", {Source::Apns2013, "Bouygues MMS", "208-20"}, {"http://mms.bouyguestelecom.fr/mms/wapenc", "mmsbouygtel.com", "62.201.129.226", "8080", "", ""}},
    {20, u"Orange", {Source::Apns2013, "Orange FR-MMS", "208-01"}, {"http://mms.orange.fr", "orange.acte", "192.168.010.200", "8080", "orange", "orange"}},
    {20, u"SFR", {Source::Apns2013, "SFR MMS", "208-10"}, {"http://mms1", "sl2sfr", "10.151.0.1", "8080", "", ""}},
    {20, u"Free", {Source::Apns2013, "Free Mobile MMS", "208-15"}, {"http://212.27.40.225", "mmsfree", "", "", "", ""}},
    {21, u"Optus", {Source::Apns2013, "Optus MMS", "505-02"}, {"http://mmsc.optus.com.au:8002/", "mms", "61.88.190.10", "8070", "*", "*"}},
    {21, u"Telstra", {Source::Apns2013, "Telstra MMS", "505-01"}, {"http://mmsc.telstra.com:8002", "Telstra.mms", "10.1.1.180", "80", "", ""}},
    {21, u"Mic1", {Source::None, "", ""}, {"", "", "", "", "", ""}},
    {21, u"Vodafone", {Source::Apns2013, "Vodafone AU-MMS", "505-03"}, {"http://pxt.vodafone.net.au/pxtsend", "live.vodafone.com", "10.202.2.60", "8080", "*", "*"}},
    {21, u"Three", {Source::Apns2013, "3 AU", "505-06"}, {"http://mmsc.three.net.au:10021/mmsc", "3services", "10.176.57.25", "8799", "", ""}},
    {21, u"Virgin", {Source::Apns2013, "Virgin AU MMS", "505-02"}, {"http://mms.virginvibe.com.au:8002/", "virginmms", "202.139.083.152", "8070", "*", "*"}},
    {22, u"A1", {Source::Apns2013, "A1", "232-01"}, {"http://mmsc.A1.net", "a1.net", "194.048.124.071", "8001", "ppp@A1plus.at", "ppp"}},
    {22, u"T-Mobile", {Source::Apns2013, "T-Mobile AT-MMS", "232-03"}, {"http://mmsc.t-mobile.at/servlets/mms", "gprsmms", "010.012.000.020", "80", "t-mobile", "tm"}},
    {23, u"Brazil Telecom", {Source::Apns2013, "BrT MMS", "724-16"}, {"http://mms.brasiltelecom.com.br/", "mms.brt.br", "200.96.8.29", "8080", "brt", "brt"}},
    {23, u"Claro", {Source::Apns2013, "Claro BR MMS", "724-05"}, {"http://mms.claro.com.br", "mms.claro.com.br", "200.169.126.10", "8799", "claro", "claro"}},
    {24, u"Globul", {Source::Apns2013, "GLOBUL MMS", "284-05"}, {"http://mmsc1.mms.globul.bg:8002", "mms.globul.bg", "192.168.87.11", "8004", "mms", ""}},
    {24, u"Mtel", {Source::Apns2013, "M-Tel MMS", "284-01"}, {"http://mmsc/", "mms-gprs.mtel.bg", "10.150.0.33", "8080", "mtel", "mtel"}},
    {24, u"Vivacom", {Source::Apns2013, "VIVACOM MMS", "284-03"}, {"http://mmsc.vivacom.bg", "mms.vivacom.bg", "192.168.123.123", "8080", "mms", "mms"}},
    {25, u"VIPNet", {Source::Apns2013, "VIPnet MMS", "219-10"}, {"http://mms.vipnet.hr/servlets/mms", "mms.vipnet.hr", "212.91.99.91", "8080", "", ""}},
    {25, u"T-mobile HR", {Source::Apns2013, "T-Mobile HR MMS", "219-01"}, {"http://mms.t-mobile.hr/servlets/mms", "mms.htgprs", "10.12.0.4", "8080", "", ""}},
    {26, u"Eurotel", {Source::Apns2013, "O2 CZ-MMS", "230-02"}, {"http://mms.o2active.cz:8002", "mms", "160.218.160.218", "8080", "", ""}},
    {26, u"O2", {Source::Apns2013, "O2 CZ-MMS", "230-02"}, {"http://mms.o2active.cz:8002", "mms", "160.218.160.218", "8080", "", ""}},
    {26, u"T-Mobile", {Source::Apns2013, "T-Mobile CZ MMS", "230-01"}, {"http://mms", "mms.t-mobile.cz", "010.000.000.010", "80", "mms", "mms"}},
    {26, u"Vodafone", {Source::Apns2013, "Vodafone CZ MMS", "230-03"}, {"http://mms", "mms", "10.11.10.111", "80", "mms", "mms"}},
    {27, u"Sonofon", {Source::Apns2013, "Telenor MMS", "238-77"}, {"http://mms.telenor.dk", "telenor", "212.88.64.8", "8080", "", ""}},
    {27, u"TDC", {Source::Apns2013, "TDC MMS", "238-01"}, {"http://mmsc.tdc.dk:8002", "mms", "194.182.251.15", "8080", "", ""}},
    {27, u"Telia", {Source::Apns2013, "Telia DK MMS", "238-20"}, {"http://mms.telia.dk", "www.mms.mtelia.dk", "193.209.134.131", "8080", "", ""}},
    {28, u"Alands", {Source::Apns2016, "GSMAland mms", "244-14"}, {"http://mms.amt.aland.fi", "mms", "194.110.177.70", "8080", "", ""}},
    {28, u"DNA", {Source::Apns2013, "DNA MMS", "244-03"}, {"http://mmsc.dnafinland.fi/", "mms", "10.1.1.2", "8080", "dna", "mms"}},
    {28, u"Sonera", {Source::Apns2013, "Sonera MMS", "244-91"}, {"http://mms.sonera.fi:8002", "wap.sonera.net", "195.156.25.33", "8080", "", ""}},
    {28, u"Elisa", {Source::Apns2013, "Elisa FIMMS", "244-05"}, {"http://mms.elisa.fi", "mms", "213.161.41.57", "80", "", ""}},
    {29, u"Vodafone", {Source::Apns2013, "Vodafone NZ MMS", "530-01"}, {"http://pxt.vodafone.net.nz/pxtsend", "live.vodafone.com", "172.030.038.003", "8080", "", ""}},
    {30, u"Teila N", {Source::Apns2016, "NetCom", "242-02"}, {"http://mm/", "netcom", "212.169.66.4", "8080", "", ""}},
    {30, u"Telenor", {Source::Apns2013, "Telenor MMS", "242-01"}, {"http://mmsc/", "mms", "10.10.10.11", "8080", "", ""}},
    {30, u"Onecall", {Source::Mbpi, "OneCall", "242-05"}, {"", "", "", "", "", ""}},
    {30, u"Tele2", {Source::Apns2016, "Tele2 MMS", "242-04"}, {"http://mmsc.tele2.no", "internet.tele2.no", "193.12.40.14", "8080", "", ""}},
    {30, u"NetworkNorway", {Source::Apns2013, "NwN MMS", "242-05"}, {"http://mms.nwn.no", "mms", "188.149.250.10", "80", "", ""}},
    {30, u"Chess", {Source::Apns2013, "Chess MMS", "242-02"}, {"http://mms/", "mms.netcom.no", "193.209.134.133", "8080", "chess", "chess"}},
    {31, u"Cell C", {Source::Apns2013, "Cell C MMS", "655-07"}, {"http://mms.cmobile.co.za", "mms", "196.031.116.250", "8080", "", ""}},
    {31, u"Virgin", {Source::Apns2013, "Virgin Mobile SA Internet", "655-07"}, {"http://mms.virginmobile.co.za", "vmms", "196.31.116.242", "8080", "", ""}},
    {31, u"MTN", {Source::Apns2013, "MTN ZA MMS", "655-10"}, {"http://mms.mtn.co.za/mms/wapenc", "myMTN", "196.11.240.241", "8080", "mtnmms", "mtnmms"}},
    {31, u"Vodacom", {Source::Apns2013, "Vodacom ZA MMS", "655-01"}, {"http://mmsc.vodacom4me.co.za/", "mms.vodacom.net", "196.6.128.13", "8080", "", ""}},
    {32, u"MobilNil", {Source::Apns2013, "Mobinil MMS", "602-01"}, {"http://10.7.13.24:8002", "mobinilmms", "62.241.155.54", "8080", "", ""}},
    {32, u"Vodafone", {Source::Apns2013, "Vodafone EG MMS", "602-02"}, {"http://mms.vodafone.com.eg/servlets/mms", "mms.vodafone.com.eg", "163.121.178.002", "8080", "mms", "mms"}},
    {33, u"KiyvStar", {Source::Apns2016, "KYIVSTAR MMS", "255-03"}, {"http://mms.kyivstar.net", "mms.kyivstar.net", "10.10.10.10", "8080", "", ""}},
    {33, u"MTS", {Source::Apns2013, "MTS UA", "255-01"}, {"http://mmsc:8002/", "mms.umc.ua", "192.168.010.010", "8080", "", ""}},
    {33, u"LIFE", {Source::Apns2013, "life MMS", "255-06"}, {"http://mms.life.com.ua/cmms/post", "mms", "212.58.162.230", "8080", "", ""}},
    {33, u"Beeline UA", {Source::Apns2013, "Beeline UA MMS", "255-02"}, {"http://mms/", "mms.beeline.ua", "10.11.8.18", "8080", "", ""}},
    {33, u"UMC Ukraine", {Source::Apns2013, "MTS UA", "255-01"}, {"http://mmsc:8002/", "mms.umc.ua", "192.168.010.010", "8080", "", ""}},
    {33, u"Vodafone-MTS", {Source::Apns2013, "MTS UA", "255-01"}, {"http://mmsc:8002/", "mms.umc.ua", "192.168.010.010", "8080", "", ""}},
    {34, u"Omnitel", {Source::Apns2013, "Omnitel MMS", "246-01"}, {"http://mms.omnitel.net:8002/", "gprs.mms.lt", "194.176.32.149", "8080", "mms", "mms"}},
    {34, u"Omnitel Ezio", {Source::Apns2013, "Omnitel MMS", "246-01"}, {"http://mms.omnitel.net:8002/", "gprs.mms.lt", "194.176.32.149", "8080", "mms", "mms"}},
    {34, u"Tele2 Pildyk", {Source::Apns2013, "Tele2 MMS LT", "246-03"}, {"http://mmsc.tele2.lt/", "mms.tele2.lt", "193.012.040.029", "8080", "", ""}},
    {34, u"Bite", {Source::Apns2013, "Bite MMS", "246-02"}, {"http://mmsc", "mms", "192.168.150.2", "8080", "mms@mms", "mms"}},
    {35, u"Idea", {Source::Apns2013, "IDEA MMS", "404-04"}, {"http://10.4.42.21:8002/", "mmsc", "10.4.42.15", "8080", "", ""}},
    {35, u"CellOne", {Source::Apns2013, "BSNL MMS", "404-34"}, {"http://10.7.236.11:8514", "mmssouth.cellone.in", "10.7.236.11", "8080", "MSISDN", "mmsc"}},
    {35, u"BPL", {Source::Apns2013, "BPL MMS", "404-21"}, {"http://mms.bplmobile.com:8080", "mizone", "10.0.0.10", "8080", "MSISDN", "bplmmsc"}},
    {35, u"Airtel", {Source::Apns2013, "Airtel", "404-02"}, {"http://100.1.201.171:10021/mmsc", "airtelgprs.com", "100.1.201.172", "8799", "", ""}},
    {35, u"VodaFone", {Source::Apns2013, "Vodafone IN MMS", "404-01"}, {"http://mms1.live.vodafone.in/mms/", "portalnmms", "10.10.1.100", "9401", "", ""}},
    {36, u"Okarte", {Source::Apns2016, "LMT MMS", "247-01"}, {"http://mmsc.lmt.lv/mmsc", "internet.lmt.lv", "212.93.97.201", "8080", "", ""}},
    {36, u"Zelta zivtina", {Source::Apns2013, "Tele2 MMS LV", "247-02"}, {"http://mmsc.tele2.lv/", "mms.tele2.lv", "193.012.040.038", "8080", "wap", "wap"}},
    {36, u"BITE Latvia", {Source::Apns2013, "Bite MMS", "247-05"}, {"http://mmsc", "mms", "192.168.150.2", "8080", "", ""}},
    {37, u"MTC", {Source::Mbpi, "MTC", "649-01"}, {"", "", "", "", "", ""}},
    {38, u"EMT", {Source::Apns2013, "EMT MMS", "248-01"}, {"http://mms.emt.ee/servlets/mms", "mms.emt.ee", "217.71.32.82", "8080", "", ""}},
    {38, u"ELISA", {Source::Apns2013, "Elisa EE MMS", "248-02"}, {"http://194.204.2.10", "mms", "194.204.2.6", "8080", "", ""}},
    {38, u"TELE2", {Source::Apns2013, "Tele2 MMS", "248-03"}, {"http://mmsc.tele2.ee", "mms.tele2.ee", "193.12.040.006", "8080", "", ""}},
    {39, u"Proximus", {Source::Apns2013, "Proximus MMS", "206-01"}, {"http://mmsc.proximus.be/mms", "event.proximus.be", "10.55.14.75", "8080", "mms", "mms"}},
    {39, u"Mobistar", {Source::Apns2013, "Mobistar MMS", "206-10"}, {"http://mmsc.mobistar.be", "mms.be", "212.65.63.143", "8080", "mobistar", "mobistar"}},
    {39, u"Base", {Source::Apns2013, "BASE MMS Belgium", "206-20"}, {"http://mmsc.base.be", "mms.base.be", "217.72.235.1", "8080", "base", "base"}},
    {40, u"Cyta", {Source::Apns2013, "Cytamobile MMS", "280-01"}, {"http://mmsc.cyta.com.cy", "cytamobile", "212.031.096.161", "9201", "user", "pass"}},
    {41, u"Digicel", {Source::Apns2016, "Digicel Cayman MMS", "338-05"}, {"http://mms.digicelgroup.com", "wap", "172.16.7.12", "8080", "", ""}},
    {42, u"Golan Telecom", {Source::Apns2013, "Golan Telecom MMS", "425-08"}, {"http://mmsc.golantelecom.net.il", "mms.golantelecom.net.il", "10.224.228.81", "80", "", ""}},
};

// Holds 117 rows, one for each GPRS operator of positions 0 to 41, against 137 rows for MMS. The
// operators of a country need not be the same in both tables: position 13 has one operator here
// and three in the MMS table, and position 6 spells some names differently. A row therefore cannot
// be derived from its MMS neighbour, and an operator added to the product's GPRS list needs its
// row at the same place here.
const PublishedGprs kPublishedGprs[] = {
    {0, u"China Mobile", {Source::Apns2013, "China Mobile", "460-00"}, {"cmnet", "", ""}},
    {0, u"China Unicom", {Source::Apns2013, "China Unicom 3G", "460-01"}, {"3gnet", "", ""}},
    {1, u"T-Mobile", {Source::Apns2013, "T-Mobile US", "310-260"}, {"epc.tmobile.com", "none", "none"}},
    {1, u"AT&T", {Source::Apns2013, "ATT", "310-410"}, {"wap.cingular", "WAP@CINGULARGPRS.COM", ""}},
    {2, u"Vodafone", {Source::Apns2013, "Vodafone DE", "262-02"}, {"web.vodafone.de", "none", "none"}},
    {2, u"T-Mobile", {Source::Apns2013, "T-Mobile Internet", "262-06"}, {"internet.t-mobile", "t-mobile", "tm"}},
    {2, u"E-Plus", {Source::Apns2013, "E-Plus Web GPRS", "262-03"}, {"internet.eplus.de", "eplus", "internet"}},
    {2, u"O2", {Source::Apns2013, "o2", "262-07"}, {"internet", "", ""}},
    {3, u"Vodafone", {Source::Apns2013, "Vodafone UK Contract Internet", "234-15"}, {"Internet", "web", "web"}},
    {3, u"O2", {Source::Apns2013, "O2 UK", "234-10"}, {"mobile.o2.co.uk", "O2web", "O2web"}},
    {3, u"T-Mobile", {Source::Apns2013, "T-Mobile UK", "234-30"}, {"general.t-mobile.uk", "t-mobile", "tm"}},
    {3, u"Orange", {Source::Apns2013, "Orange UK", "234-33"}, {"orangeinternet", "", ""}},
    {3, u"3", {Source::Apns2013, "3 UK", "234-20"}, {"three.co.uk", "", ""}},
    {3, u"Virgin", {Source::Apns2013, "Virgin UK", "234-31"}, {"goto.virginmobile.uk", "user", ""}},
    {3, u"Tesco Mobile", {Source::Apns2013, "Tesco", "234-10"}, {"prepay.tesco-mobile.com", "tescowap", "tescowap"}},
    {3, u"ASDA Mobile", {Source::Apns2016, "ASDA Internet", "234-30"}, {"everywhere", "eesecure", "secure"}},
    {4, u"Fido", {Source::Apns2013, "Fido Internet", "302-370"}, {"internet.fido.ca", "", ""}},
    {4, u"Rogers", {Source::Apns2013, "Rogers", "302-720"}, {"rogers-core-appl1.apn", "", ""}},
    {5, u"Telenor", {Source::Apns2013, "Telenor SE", "240-08"}, {"internet.telenor.se", "", ""}},
    {5, u"Telia", {Source::Apns2013, "Telia SE", "240-01"}, {"online.telia.se", "*", ""}},
    {5, u"Tele2", {Source::Apns2013, "Tele2 SE", "240-07"}, {"internet.tele2.se", "wap", "wap"}},
    {6, u"Mobitel", {Source::Apns2013, "Mobitel Internet", "293-41"}, {"internet", "mobitel", "internet"}},
    {6, u"Simobil", {Source::Apns2013, "Si.mobil Internet", "293-40"}, {"internet.simobil.si", "simobil", "internet"}},
    {6, u"Tusmobil", {Source::Apns2013, "Tusmobil Internet", "293-70"}, {"internet.tusmobil.si", "tusmobil", "internet"}},
    {6, u"izimobil", {Source::None, "", ""}, {"", "", ""}},
    {6, u"Bob", {Source::Apns2013, "Si.mobil Internet", "293-40"}, {"internet.simobil.si", "simobil", "internet"}},
    {6, u"Telemach", {Source::Mbpi, "Telemach", "293-70"}, {"internet", "", ""}},
    {7, u"Optimus", {Source::Apns2013, "Optimus Internet", "268-03"}, {"umts", "", ""}},
    {7, u"Vodafone", {Source::Apns2013, "Vodafone PT Internet", "268-01"}, {"net2.vodafone.pt", "vodafone", "vodafone"}},
    {8, u"Avea", {Source::Apns2013, "AVEA", "286-03"}, {"internet", "wap", "wap"}},
    {8, u"Turkcell", {Source::Apns2013, "Turkcell", "286-01"}, {"internet", "", ""}},
    {9, u"Orange", {Source::Apns2013, "Orange CH", "228-03"}, {"internet", "", ""}},
    {9, u"Sunrise", {Source::Apns2013, "Sunrise Internet", "228-02"}, {"internet", "", ""}},
    {9, u"Swisscom", {Source::Apns2013, "Swisscom", "228-01"}, {"gprs.swisscom.ch", "", ""}},
    {10, u"Amena", {Source::Mbpi, "Amena", "214-03"}, {"orangeworld", "orange", "orange"}},
    {10, u"Vodafone", {Source::Apns2013, "Vodafone ES-Internet", "214-01"}, {"ac.vodafone.es", "vodafone", "vodafone"}},
    {10, u"Telefonica", {Source::Mbpi, "Movistar (Telefónica)", "214-07"}, {"telefonica.es", "telefonica", "telefonica"}},
    {10, u"Orange", {Source::Apns2013, "Orange Internet ES", "214-03"}, {"internet", "orange", "orange"}},
    {11, u"T-Mobile", {Source::Apns2013, "T-Mobile SK", "231-02"}, {"internet", "", ""}},
    {11, u"Orange", {Source::Apns2013, "Orange SK", "231-01"}, {"internet", "", ""}},
    {11, u"O2", {Source::Apns2013, "O2 SK", "231-06"}, {"o2internet", "", ""}},
    {12, u"Мегафон", {Source::Apns2013, "Megafon Internet", "250-02"}, {"internet", "", ""}},
    {12, u"Билайн", {Source::Apns2013, "BeeLine RU", "250-99"}, {"internet.beeline.ru", "beeline", "beeline"}},
    {12, u"МТС", {Source::Apns2013, "MTS RU", "250-01"}, {"internet.mts.ru", "mts", "mts"}},
    {12, u"Tele2", {Source::Apns2013, "Tele2 RU", "250-20"}, {"internet.tele2.ru", "", ""}},
    {13, u"Orange", {Source::Apns2013, "Orange RO", "226-10"}, {"internet", "", ""}},
    {14, u"ERA", {Source::Apns2013, "Era Internet", "260-02"}, {"erainternet", "erainternet", "erainternet"}},
    {14, u"Orange", {Source::Apns2013, "Orange PL", "260-03"}, {"internet", "internet", "internet"}},
    {15, u"T-Mobile", {Source::Apns2013, "T-Mobile NL", "204-16"}, {"internet", "", ""}},
    {15, u"Vodafone", {Source::Apns2013, "Vodafone NL", "204-04"}, {"live.vodafone.com", "vodafone", "vodafone"}},
    {16, u"TIM", {Source::Apns2013, "TIM IT", "222-01"}, {"ibox.tim.it", "", ""}},
    {16, u"Vodafone", {Source::Apns2013, "Vodafone IT", "222-10"}, {"mobile.vodafone.it", "", ""}},
    {16, u"WIND", {Source::Apns2013, "Wind IT WEB", "222-88"}, {"internet.wind", "", ""}},
    {16, u"TRE", {Source::Apns2013, "3", "222-99"}, {"tre.it", "", ""}},
    {17, u"Meteor", {Source::Apns2013, "Meteor Data", "272-03"}, {"data.mymeteor.ie", "", ""}},
    {17, u"Vodafone", {Source::Apns2013, "Vodafone IE-ISP", "272-01"}, {"isp.vodafone.ie", "vodafone", "vodafone"}},
    {18, u"Pannon (contract)", {Source::Apns2013, "Pannon", "216-01"}, {"net", "", ""}},
    {18, u"Vodafone", {Source::Apns2013, "Vodafone HU", "216-70"}, {"internet.vodafone.net", "", ""}},
    {18, u"T-Mobile", {Source::Apns2013, "T-Mobile NET GPRS", "216-30"}, {"internet", "", ""}},
    {19, u"T-Cosmote", {Source::Apns2013, "Cosmote Wireless Internet", "202-01"}, {"internet", "", ""}},
    {19, u"Vodafone", {Source::Apns2013, "Vf Internet", "202-05"}, {"internet.vodafone.gr", "user", "pass"}},
    {20, u"Bouygues", {Source::Apns2013, "BouyguesGPRS ISP", "208-21"}, {"ebouygtel.com", "", ""}},
    {20, u"Orange", {Source::Apns2013, "Orange Internet", "208-01"}, {"orange.fr", "orange", "orange"}},
    {21, u"Optus", {Source::Apns2013, "Optus Internet", "505-02"}, {"yesinternet", "*", "*"}},
    {21, u"Telstra", {Source::Apns2013, "Telstra Internet", "505-01"}, {"Telstra.wap", "", ""}},
    {21, u"Vodafone", {Source::Apns2013, "Vodafone AU", "505-03"}, {"vfinternet.au", "*", "*"}},
    {21, u"Three", {Source::Apns2013, "3Internet", "505-12"}, {"3netaccess", "", ""}},
    {21, u"Virgin", {Source::Apns2013, "Virgin AU", "505-02"}, {"virgininternet", "*", "*"}},
    {22, u"A1", {Source::Apns2013, "A1", "232-01"}, {"a1.net", "ppp@A1plus.at", "ppp"}},
    {22, u"T-Mobile", {Source::Apns2013, "T-Mobile AT", "232-03"}, {"gprsinternet", "t-mobile", "tm"}},
    {23, u"Brazil Telecom", {Source::Apns2013, "BrT Internet", "724-16"}, {"brt.br", "brt", "brt"}},
    {23, u"Claro", {Source::Apns2013, "Claro BR", "724-05"}, {"claro.com.br", "claro", "claro"}},
    {24, u"Globul", {Source::Apns2013, "GLOBUL Internet", "284-05"}, {"globul", "globul", ""}},
    {24, u"Mtel", {Source::Apns2013, "M-Tel Internet", "284-01"}, {"inet-gprs.mtel.bg", "", ""}},
    {24, u"Vivacom", {Source::Apns2013, "VIVACOM Internet", "284-03"}, {"internet.vivacom.bg", "VIVACOM", "VIVACOM"}},
    {25, u"VIPNet", {Source::Apns2013, "VIPnet", "219-10"}, {"gprs0.vipnet.hr", "", ""}},
    {26, u"Eurotel", {Source::Apns2013, "O2 CZ-Internet", "230-02"}, {"internet", "", ""}},
    {26, u"O2", {Source::Apns2013, "O2 CZ-Internet", "230-02"}, {"internet", "", ""}},
    {26, u"T-Mobile", {Source::Apns2013, "T-Mobile CZ", "230-01"}, {"internet.t-mobile.cz", "wap", "wap"}},
    {26, u"Vodafone", {Source::Apns2013, "Vodafone CZ", "230-03"}, {"internet", "", ""}},
    {27, u"TDC", {Source::Apns2013, "TDC Internet", "238-01"}, {"internet", "", ""}},
    {27, u"Telia", {Source::Apns2013, "Telia DK", "238-20"}, {"www.internet.mtelia.dk", "", ""}},
    {28, u"Radiolinja", {Source::Apns2013, "Elisa Internet", "244-05"}, {"internet", "", ""}},
    {28, u"DNA", {Source::Apns2013, "DNA Internet", "244-03"}, {"internet", "", ""}},
    {28, u"Sonera", {Source::Apns2013, "Sonera", "244-91"}, {"Internet", "", ""}},
    {28, u"Elisa", {Source::Apns2013, "Elisa FI", "244-05"}, {"Internet", "", ""}},
    {29, u"Vodafone", {Source::Apns2013, "Vodafone NZ", "530-01"}, {"www.vodafone.net.nz", "", ""}},
    {30, u"Teila N", {Source::Apns2013, "Netcom Internet", "242-02"}, {"internet.netcom.no", "", ""}},
    {30, u"Telenor", {Source::Apns2016, "Telenor", "242-01"}, {"telenor.smart", "", ""}},
    {30, u"Tele2", {Source::Apns2013, "Tele2 NO Internet", "242-03"}, {"internet.tele2.no", "", ""}},
    {30, u"NetworkNorway", {Source::Apns2013, "NwN", "242-05"}, {"internet", "", ""}},
    {31, u"Cell C", {Source::Apns2013, "Cell C", "655-07"}, {"Internet", "", ""}},
    {31, u"Vodacom", {Source::Apns2013, "Vodacom ZA", "655-01"}, {"internet", "", ""}},
    {31, u"MTN", {Source::Apns2013, "MTN ZA", "655-10"}, {"myMTN", "mtn", "mtn"}},
    {32, u"MobilNil", {Source::Apns2013, "Mobinil", "602-01"}, {"mobinilweb", "", ""}},
    {32, u"Vodafone", {Source::Apns2013, "Vodafone EG", "602-02"}, {"internet.vodafone.net", "internet", "internet"}},
    {33, u"KiyvStar", {Source::Apns2013, "Kyivstar EDGE", "255-03"}, {"www.kyivstar.net", "", ""}},
    {33, u"MTS", {Source::Apns2013, "MTS UA", "255-01"}, {"internet", "", ""}},
    {33, u"LIFE", {Source::Apns2013, "life", "255-06"}, {"internet", "", ""}},
    {33, u"Beeline UA", {Source::Apns2013, "Beeline-internet", "255-02"}, {"internet.beeline.ua", "", ""}},
    {33, u"Vodafone-MTS", {Source::Apns2013, "MTS UA", "255-01"}, {"internet", "", ""}},
    {34, u"Omnitel", {Source::Apns2013, "Omnitel", "246-01"}, {"gprs.startas.lt", "omni", "omni"}},
    {34, u"Bite", {Source::Apns2013, "Bite LT Internet", "246-02"}, {"banga", "", ""}},
    {35, u"Idea", {Source::Apns2013, "IDEA", "404-04"}, {"internet", "", ""}},
    {35, u"BPL", {Source::Apns2013, "BPL", "404-21"}, {"www", "MSISDN", "bplmmsc"}},
    {35, u"Airtel", {Source::Apns2013, "Airtel", "404-02"}, {"airtelgprs.com", "", ""}},
    {35, u"VodaFone", {Source::Apns2013, "Vodafone IN", "404-01"}, {"www", "", ""}},
    {36, u"LMT", {Source::Apns2013, "LMT", "247-01"}, {"internet.lmt.lv", "", ""}},
    {37, u"MTC", {Source::Mbpi, "MTC", "649-01"}, {"ppsinternet", "ppsuser", "ppsuser"}},
    {38, u"EMT", {Source::Apns2013, "EMT", "248-01"}, {"internet.emt.ee", "", ""}},
    {38, u"ELISA", {Source::Apns2013, "Elisa EE", "248-02"}, {"internet", "", ""}},
    {38, u"TELE2", {Source::Apns2013, "Tele2 EE", "248-03"}, {"internet.tele2.ee", "wap", "wap"}},
    {39, u"Proximus", {Source::Apns2013, "Proximus Internet", "206-01"}, {"internet.proximus.be", "", ""}},
    {39, u"Mobistar", {Source::Apns2013, "Mobistar", "206-10"}, {"mworld.be", "mobistar", "mobistar"}},
    {39, u"Base", {Source::Apns2013, "BASE Belgium", "206-20"}, {"gprs.base.be", "base", "base"}},
    {40, u"Cyta", {Source::Apns2013, "Cytamobile", "280-01"}, {"internet", "", ""}},
    {41, u"Golan Telecom", {Source::Apns2013, "Golan Telecom", "425-08"}, {"internet.golantelecom.net.il", "", ""}},
};
// clang-format on

using OperatorId = std::pair<int, std::u16string>;

// Makes a UTF-16 name fit for a narrow-character test message. Each code unit from 0x80 up becomes
// a question mark, so the seven-letter Cyrillic name at position 12 prints as seven question
// marks. Different names can thus print alike, so the result belongs in messages only; the map
// keys use the full UTF-16 name.
std::string Printable(std::u16string_view name) {
    std::string text;
    for (char16_t c : name) text += c < 0x80 ? static_cast<char>(c) : '?';
    return text;
}

// The names of the texts that are not empty, joined by '+'; "none" when all are empty.
std::string Presence(std::initializer_list<std::pair<std::string_view, std::string_view>> texts) {
    // Texts are joined in the order the caller lists them, and the results are later compared as
    // plain strings. An account without a password gives "account"; both give "account+password".
    // The callers must keep their order in step with the exception tables and the plans, since
    // "password+account" would match nothing there.
    std::string present;
    for (const auto& [name, text] : texts) {
        // Only emptiness counts, not content. Where an entry publishes the word "none" or a star
        // as its account, that is a text like any other and the account counts as present. The
        // "none" returned below means something else, namely that each text was empty.
        if (text.empty()) continue;
        if (!present.empty()) present += '+';
        present += name;
    }
    return present.empty() ? "none" : present;
}

// Covers one part of an MMS preset; MmsConnection covers the rest. With the two apart, an operator
// can differ from the plan in one part and match it in the other: at slot 14, one operator has an
// account that was not planned together with all four connection texts that were.
std::string MmsCredentials(const MmsPreset& p) {
    return Presence({{"account", p.account}, {"password", p.password}});
}

// Has the same signature as MmsCredentials, because MmsPresence takes either one as a function
// pointer. A full set reads "url+apn+gateway+port", while the operator at slot 20 that has no
// gateway and no port reads "url+apn".
std::string MmsConnection(const MmsPreset& p) {
    return Presence({{"url", p.url}, {"apn", p.apn}, {"gateway", p.gateway}, {"port", p.port}});
}

// One summary covers the whole GPRS preset. An empty password gives "apn+account", and an apn on
// its own gives "apn".
std::string GprsTexts(const GprsPreset& p) {
    return Presence({{"apn", p.apn}, {"account", p.account}, {"password", p.password}});
}

// Compares the texts by value, with no normalization of addresses, ports or letter case. Each
// field the tables fill has to be listed here: a field added to the preset but left out of the
// comparison would go unchecked. The GPRS overload shares the name so that ExpectPublished can
// call whichever fits the preset its lookup returns.
bool SamePreset(const MmsPreset& a, const MmsPreset& b) {
    return a.url == b.url && a.apn == b.apn && a.gateway == b.gateway && a.port == b.port &&
           a.account == b.account && a.password == b.password;
}

// The account and password weigh as much as the apn. Two operators at position 6 share the apn
// "internet", yet only one of them has an account, so their presets are different.
bool SamePreset(const GprsPreset& a, const GprsPreset& b) {
    return a.apn == b.apn && a.account == b.account && a.password == b.password;
}

// The published table lists every operator of the database once, country by country in list
// order, and each preset equals the published values.
template <typename Published, typename NamesOf, typename Lookup>
void ExpectPublished(std::span<const Published> published, int countries, NamesOf namesOf,
                     Lookup lookup) {
    // Runs through the whole table and is not reset per country, while index below starts again at
    // 0. Together they tie the flat table to the nested lists: with two operators each in
    // countries 0 and 1, the first operator of country 2 is row 4. A missing, extra or swapped row
    // therefore shows up at the first place where the two orders part.
    std::size_t row = 0;
    for (int country = 0; country < countries; ++country) {
        const std::vector<std::u16string> names = namesOf(country);
        // Both counters advance together, one step per operator. A country without operators would
        // leave row where it is, so such a country needs no row in the table.
        for (int index = 0; index < static_cast<int>(names.size()); ++index, ++row) {
            SCOPED_TRACE(std::to_string(country) + " " + Printable(names[index]));
            // Must come before published[row], because indexing a span past its end is undefined.
            // It fails when the product has more operators than the table. ASSERT returns from
            // this helper at once, which is allowed because the function returns void; the calling
            // test has nothing after the call and ends too.
            ASSERT_LT(row, published.size());
            const Published& expected = published[row];
            // This check and the next are assertions rather than expectations because one row out
            // of step puts the later rows out of step as well. Leaving at the first mismatch
            // reports the operator where the order breaks instead of a long run of misleading
            // preset differences.
            ASSERT_EQ(expected.country, country);
            ASSERT_EQ(expected.name, names[index]);
            // The lookup takes the operator's index in the list just fetched, so names and presets
            // have to follow one order. If they did not, the name check above would still pass,
            // and the comparison below would be made with a neighbour's values.
            const auto preset = lookup(country, index);
            // Stops before the dereference below, which needs a value to be there. A listed
            // operator without a preset is an error even when nothing was published for it: such
            // an operator is expected to have a preset whose texts are all empty.
            ASSERT_TRUE(preset.has_value());
            // An expectation, so that one drifted preset does not hide the others: the loop goes
            // on and reports each operator that differs, with the trace giving its country and
            // name.
            EXPECT_TRUE(SamePreset(*preset, expected.published))
                << "differs from " << expected.origin.entry << " " << expected.origin.network;
            // An operator without a published entry has nothing at all.
            if (expected.origin.file == Source::None) {
                // The first argument picks the overload, so {} becomes a preset of the same type.
                // Together with the comparison above this also guards the table: a None row that
                // was given values fails one of the two checks, whether or not the product holds
                // the same values.
                EXPECT_TRUE(SamePreset(*preset, {}));
            }
        }
    }
    // Reached only when no assertion failed. It catches rows left over at the end: after the last
    // operator, row equals the number of operators, which is 137 for MMS, so a table with a 138th
    // row fails here although each comparison before it passed.
    EXPECT_EQ(row, published.size());
}

// The span is built explicitly because template deduction does not turn an array into a span. The
// lambda passes the same second argument as MmsPresence does, so this test and the presence tests
// read the same operator lists.
TEST(PublishedCarrierPresetsTest, EveryMmsPresetIsItsPublishedEntry) {
    ExpectPublished(
        std::span<const PublishedMms>(kPublishedMms), kMmsCountryCount,
        [](int slot) { return MmsOperatorNames(slot, false); }, LookupMmsPreset);
}

// Walks SMTP positions rather than slots, so its last country, at 41, is the one the MMS test
// reaches at 42. Names and lookup both take positions, and nothing is converted between them. A
// slot passed by mistake would go unnoticed up to 40 and then point one country too far.
TEST(PublishedCarrierPresetsTest, EveryGprsPresetIsItsPublishedEntry) {
    ExpectPublished(
        std::span<const PublishedGprs>(kPublishedGprs), kSmtpCountryCount,
        [](int position) { return GprsOperatorNames(position, false); }, LookupGprsPreset);
}

// An operator whose preset has other texts than planned: the planned ones, the ones the data
// publishes, and why the data wins.
struct Exception {
    // A slot in the two MMS lists and an SMTP position in the GPRS list. Together with the name it
    // has to form a key that exists in the presence map, or the check stops at that row.
    int country;
    std::u16string_view name;
    // This text and the next use the notation of Presence, for instance "apn+account" or "none".
    // They are handled as whole strings, so a different order of the parts counts as a mismatch.
    std::string_view planned;
    // Checked against the preset before the planned text replaces it. An exception that no longer
    // holds therefore fails too, and its row has to be dropped once the preset agrees with the
    // plan.
    std::string_view published;
    // Printed with the operator's name when a check on this row fails; it has no effect on the
    // outcome.
    std::string_view reason;
};

// The planned presence: the texts of the operators it names, and how many operators in all
// carry which texts (it does not name the others).
struct PlannedPresence {
    // Gives the presence an operator should have once the exceptions are put back. The three tests
    // name the operators with the rarer results, which pins those counts to specific operators:
    // the MMS credentials plan counts four with "account", and four are named.
    std::map<OperatorId, std::string> named;
    // Compared as a whole map, so a presence that no operator has must be left out rather than
    // listed with 0. The numbers have to add up to the number of operators: 137 in each MMS plan
    // and 117 in the GPRS plan.
    std::map<std::string, int> counts;  // over all operators, the named ones included
};

// Puts back the planned texts of each exception, after checking that the preset has what the
// data publishes, and checks the result against the plan: so every operator that differs from
// the plan has to be named as an exception.
void ExpectPlanBarExceptions(std::map<OperatorId, std::string> presence,
                             std::span<const Exception> exceptions, const PlannedPresence& plan) {
    // The map was passed by value, so overwriting its entries leaves the caller's copy alone. The
    // exceptions go first because the plan is stated without them: the named operators and the
    // counts below are compared with the restored texts, not with the real ones.
    for (const Exception& e : exceptions) {
        const OperatorId id{e.country, std::u16string(e.name)};
        SCOPED_TRACE(Printable(e.name) + ": " + std::string(e.reason));
        // Has to come before the subscript below, which would insert an empty entry for an unknown
        // key and so add an operator to the counts. A misspelled name or a wrong country stops the
        // check here.
        ASSERT_TRUE(presence.contains(id));
        EXPECT_EQ(presence[id], e.published);
        // Replaces the real presence with the planned one. The preset of kCyta, for instance,
        // gives "account+password" for its MMS credentials; this sets it to "account", which is
        // what the named check and the count of four then expect.
        presence[id] = e.planned;
    }
    // The call to at throws for a key that is not in the map, so an operator named in the plan but
    // gone from the product ends the test with a failure instead of being added as an empty entry.
    for (const auto& [id, planned] : plan.named) {
        EXPECT_EQ(presence.at(id), planned) << id.first << " " << Printable(id.second);
    }
    // Tallies the restored texts, which is how a change in an operator that nobody named gets
    // noticed. If one such MMS operator with both credentials lost its password, the tally would
    // be 60, 5 and 72 in place of 61, 4 and 72.
    std::map<std::string, int> counts;
    for (const auto& [id, texts] : presence) ++counts[texts];
    EXPECT_EQ(counts, plan.counts);
}

// The country is part of the key because the same name also occurs at MMS slots 21 and 31. This
// key and kGlobul serve both the MMS and the GPRS plan, which works because slots and positions
// are equal below 41.
const OperatorId kUkVirgin{3, u"Virgin"};
const OperatorId kGlobul{24, u"Globul"};
// This key and the next are used only in the MMS credentials plan. In the GPRS table both
// operators have an apn alone, which puts them among the 57 that are counted but not named.
const OperatorId kNetworkNorway{30, u"NetworkNorway"};
const OperatorId kCyta{40, u"Cyta"};

// clang-format off
const Exception kMmsCredentialExceptions[] = {
    {1, u"T-Mobile", "none", "account+password", "the 2013 T-Mobile US row publishes \"none\" as account and password"},
    {2, u"T-Mobile", "none", "account+password", "the 2013 row under the T-Mobile name publishes t-mobile/tm"},
    {3, u"Virgin", "account", "none", "the 2013 Virgin UK MMS row publishes no account"},
    {6, u"Izi Mobil", "account+password", "none", "no file has Izi Mobil"},
    {10, u"Telstra", "account+password", "none", "no file has a Telstra network in Spain"},
    {14, u"Heyah", "none", "account+password", "every file publishes the heyah/heyah account for Heyah MMS"},
    {21, u"Optus", "none", "account+password", "Optus MMS on Optus's own network code publishes \"*\" as account and password"},
    {21, u"Mic1", "account+password", "none", "no file has a Mic1 network in Australia"},
    {21, u"Vodafone", "none", "account+password", "Vodafone AU-MMS publishes \"*\" as account and password"},
    {30, u"NetworkNorway", "account", "none", "no MMS account is published for Network Norway"},
    {40, u"Cyta", "account", "account+password", "Cytamobile MMS publishes the password \"pass\""},
};

// Four of the six also stand in the credentials list, since each list covers its own part of the
// preset. The last two, at slots 30 and 37, are only here: the credentials plan counts them as
// "none", which their empty presets already match. The operator at slot 20 without a gateway is no
// exception, because the plan itself names it with "url+apn".
const Exception kMmsConnectionExceptions[] = {
    {1, u"T-Mobile", "url+apn+gateway+port", "url+apn", "no MMS proxy is published for T-Mobile US"},
    {6, u"Izi Mobil", "url+apn+gateway+port", "none", "no file has Izi Mobil"},
    {10, u"Telstra", "url+apn+gateway+port", "none", "no file has a Telstra network in Spain"},
    {21, u"Mic1", "url+apn+gateway+port", "none", "no file has a Mic1 network in Australia"},
    {30, u"Onecall", "url+apn+gateway+port", "none", "OneCall's own entry publishes no MMS settings"},
    {37, u"MTC", "url+apn+gateway+port", "none", "no MMS settings are published for MTC"},
};

// The rows go both ways: twelve operators have fewer texts than planned and six have more.
// Countries are SMTP positions here and names follow the GPRS list, which at position 6 writes in
// one word a name that the MMS list writes in two. A row is needed only where the set of filled
// texts differs from the plan; a different value in a text that is filled either way is left to
// ExpectPublished.
const Exception kGprsExceptions[] = {
    {0, u"China Mobile", "apn+account+password", "apn", "the 2013 China Mobile row publishes no account"},
    {1, u"AT&T", "apn+account+password", "apn+account", "the 2013 row under the AT&T name publishes no password"},
    {5, u"Telia", "apn", "apn+account", "the 2013 Telia SE row publishes \"*\" as account"},
    {6, u"izimobil", "apn+account+password", "none", "no file has Izi Mobil"},
    {9, u"Sunrise", "apn+account+password", "apn", "the 2013 Sunrise row publishes no account"},
    {9, u"Swisscom", "none", "apn", "the 2013 Swisscom row publishes gprs.swisscom.ch"},
    {12, u"Мегафон", "apn+account+password", "apn", "the 2013 Megafon row publishes no account"},
    {15, u"T-Mobile", "apn+account+password", "apn", "the 2013 T-Mobile NL internet row publishes no account; the one with \"*\" is the WAP row"},
    {16, u"TIM", "apn+account+password", "apn", "the 2013 TIM IT internet row publishes no account; WAPTIM is the WAP row's"},
    {16, u"WIND", "apn+account+password", "apn", "the 2013 Wind row publishes no account"},
    {17, u"Meteor", "apn+account+password", "apn", "the 2013 Meteor Data row publishes no account; my/meteor is the WAP row's"},
    {22, u"A1", "apn+account", "apn+account+password", "A1 publishes the password \"ppp\""},
    {22, u"T-Mobile", "apn+account", "apn+account+password", "T-Mobile AT publishes the password \"tm\""},
    {30, u"Teila N", "apn+account+password", "apn", "the 2013 Netcom row publishes no account"},
    {35, u"BPL", "apn+account", "apn+account+password", "BPL publishes the password \"bplmmsc\""},
    {38, u"EMT", "apn+account", "apn", "no account is published for EMT"},
    {38, u"ELISA", "apn+account", "apn", "no account is published for Elisa Estonia"},
    {38, u"TELE2", "apn+account", "apn+account+password", "Tele2 EE publishes the password \"wap\""},
};
// clang-format on

std::map<OperatorId, std::string> MmsPresence(std::string (*texts)(const MmsPreset&)) {
    // Keyed by country and name, so the operators of one country need distinct names: a repeated
    // name would overwrite the earlier entry and leave the total below 137. The function passed in
    // decides which part of the preset is summarized, so one builder serves two tests.
    std::map<OperatorId, std::string> presence;
    for (int slot = 0; slot < kMmsCountryCount; ++slot) {
        const std::vector<std::u16string> names = MmsOperatorNames(slot, false);
        for (int i = 0; i < static_cast<int>(names.size()); ++i) {
            // The call to value throws when there is no preset, which fails the test instead of
            // recording a misleading "none". An operator whose preset exists but is empty is the
            // one that gets "none".
            presence[{slot, names[i]}] = texts(LookupMmsPreset(slot, i).value());
        }
    }
    return presence;
}

// Looks at which texts are filled, not at what they say. Changing an account to another value in
// both the product and the published table leaves this test alone, whereas filling or emptying one
// calls for a change to the exceptions or the plan.
TEST(PublishedCarrierPresetsTest, MmsAccountAndPasswordAsPlannedBarTheNamedExceptions) {
    PlannedPresence plan;
    // Of the four, only kGlobul has an account without a password in its preset. The others arrive
    // at "account" through their exceptions: kUkVirgin and kNetworkNorway have neither text, and
    // kCyta has both.
    for (const OperatorId& id : {kUkVirgin, kGlobul, kNetworkNorway, kCyta}) {
        plan.named[id] = "account";
    }
    // The presets themselves give 64, 1 and 72. The exceptions turn five operators from both texts
    // to none, one from both to the account alone, three from none to both and two from none to
    // the account alone. That makes 64 - 6 + 3 = 61, then 1 + 1 + 2 = 4, and 72 + 5 - 5 = 72.
    plan.counts = {{"account+password", 61}, {"account", 4}, {"none", 72}};
    ExpectPlanBarExceptions(MmsPresence(MmsCredentials), kMmsCredentialExceptions, plan);
}

// Reads the same presets as the test before it, but through MmsConnection and with a plan and
// exceptions of its own, so a change to an account or password cannot make it fail.
TEST(PublishedCarrierPresetsTest, MmsConnectionTextsAsPlannedBarTheNamedExceptions) {
    PlannedPresence plan;
    // Planned without a gateway and port, and its preset agrees, so no exception is needed. The
    // operator at slot 1 with the same two texts does need one, because the full set was planned
    // for it.
    plan.named[{20, u"Free"}] = "url+apn";
    // In the presets, 130 operators have all four texts, two have url and apn, and five have none.
    // Restoring the six exceptions makes that 136 and 1, so "none" disappears and must not have an
    // entry here.
    plan.counts = {{"url+apn+gateway+port", 136}, {"url+apn", 1}};
    ExpectPlanBarExceptions(MmsPresence(MmsConnection), kMmsConnectionExceptions, plan);
}

TEST(PublishedCarrierPresetsTest, GprsTextsAsPlannedBarTheNamedExceptions) {
    // Does for GPRS what MmsPresence does for MMS, with positions in place of slots. GprsTexts
    // covers all three texts at once, so one test is enough where MMS has two.
    std::map<OperatorId, std::string> presence;
    for (int position = 0; position < kSmtpCountryCount; ++position) {
        const std::vector<std::u16string> names = GprsOperatorNames(position, false);
        for (int i = 0; i < static_cast<int>(names.size()); ++i) {
            presence[{position, names[i]}] = GprsTexts(LookupGprsPreset(position, i).value());
        }
    }
    PlannedPresence plan;
    // The keys built in place have to spell out OperatorId, since the list of a range-based for
    // needs one element type and bare braces give it nothing to deduce from. The eight names make
    // up the whole count of eight below, so once the exceptions are restored no other operator may
    // have an account without a password.
    for (const OperatorId& id : {kUkVirgin, OperatorId{22, u"A1"}, OperatorId{22, u"T-Mobile"},
                                 kGlobul, OperatorId{35, u"BPL"}, OperatorId{38, u"EMT"},
                                 OperatorId{38, u"ELISA"}, OperatorId{38, u"TELE2"}}) {
        plan.named[id] = "apn+account";
    }
    // The one operator planned with no text at all. Its preset does have an apn, which its
    // exception takes back. The operator whose preset really is empty, at position 6, goes the
    // other way and is restored to all three texts.
    plan.named[{9, u"Swisscom"}] = "none";
    // The presets themselves give 45, 4, 67 and 1. The exceptions move ten operators into the
    // first group and four out of it, which makes 51. The second becomes 4 - 2 + 6 = 8, the third
    // 67 - 11 + 1 = 57, and the last loses one operator and gains another.
    plan.counts = {{"apn+account+password", 51}, {"apn+account", 8}, {"apn", 57}, {"none", 1}};
    ExpectPlanBarExceptions(presence, kGprsExceptions, plan);
}

}  // namespace
}  // namespace quorvel
