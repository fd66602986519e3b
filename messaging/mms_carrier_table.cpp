// MMS presets: one row per operator, countries by slot, operators in list order.
// Fields: {slot, name, {url, apn, gateway, port, account, password}}.
// Sources, as named in the row comments (the files are kept with the project's reference data):
//   apns-2013  android-apns-conf-2013-06.xml
//   apns-2016  android-apns-conf-2016-12.xml
//   mbpi       mbpi-20230416-serviceproviders.xml
// Each comment names the file, the entry (carrier name or provider) and its mcc-mnc. Texts are
// copied exactly as published; gateways keep their leading zeros.
// Where the oldest file has no usable entry under the listed name (renamed or merged networks,
// brands without a row of their own, malformed entries), the comment says which entry stands in.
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
constexpr MmsCarrierRow kMmsCarriers[] = {
    // 0 China
    {0, u"China Mobile", {"http://mmsc.monternet.com", "cmwap", "10.0.0.172", "80", "", ""}},  // apns-2013 "China Mobile MMS" 460-00
    {0, u"China Unicom", {"http://mmsc.myuni.com.cn", "uniwap", "10.0.0.172", "80", "", ""}},  // apns-2013 "China Unicom MMS" 460-01

    // 1 United States
    {1, u"T-Mobile", {"http://mms.msg.eng.t-mobile.com/mms/wapenc", "epc.tmobile.com", "", "", "none", "none"}},  // apns-2013 "T-Mobile US" 310-260: the data and MMS row; no MMS proxy is published
    {1, u"AT&T", {"http://mmsc.cingular.com", "wap.cingular", "66.209.11.32", "8080", "WAP@CINGULARGPRS.COM", "CINGULAR1"}},  // apns-2013 "Cingular MMS" 310-170: older brand; the AT&T rows give a host name as proxy

    // 2 Deutschland
    {2, u"Vodafone", {"http://139.7.24.1/servlets/mms", "event.vodafone.de", "139.7.29.17", "80", "", ""}},  // apns-2013 "Vodafone DE-MMS" 262-02
    {2, u"T-Mobile", {"http://mms.t-mobile.de/servlets/mms", "internet.t-mobile", "172.28.23.131", "8008", "t-mobile", "tm"}},  // apns-2013 "T-Mobile Internet" 262-06: the row under the T-Mobile name (the 262-01 MMS row is filed as Telekom)
    {2, u"E-Plus", {"http://mms/eplus/", "mms.eplus.de", "212.23.97.153", "5080", "mms", "eplus"}},  // apns-2013 "E-Plus MMS" 262-03
    {2, u"O2", {"http://10.81.0.7:8002", "internet", "82.113.100.5", "8080", "", ""}},  // apns-2013 "o2" 262-07

    // 3 United Kingdom
    {3, u"Vodafone", {"http://mms.vodafone.co.uk/servlets/mms", "wap.vodafone.co.uk", "212.183.137.012", "8799", "wap", "wap"}},  // apns-2013 "Vodafone UK Contract WAP" 234-15
    {3, u"O2", {"http://mmsc.mms.o2.co.uk:8002", "wap.o2.co.uk", "193.113.200.195", "8080", "o2wap", "password"}},  // apns-2013 "O2 MMS Postpay" 234-10
    {3, u"O2 Payandgo", {"http://mmsc.mms.o2.co.uk:8002", "payandgo.o2.co.uk", "193.113.200.195", "8080", "payandgo", "password"}},  // apns-2013 "O2 MMS Prepay" 234-10
    {3, u"Orange", {"http://mms.orange.co.uk/", "orangemms", "192.168.224.010", "8080", "", ""}},  // apns-2013 "Orange MMS" 234-34: the 234-33 row adds an account
    {3, u"3", {"http://mms.um.three.co.uk:10021/mmsc", "three.co.uk", "217.171.129.2", "8799", "", ""}},  // apns-2016 "3 MMS" 234-20: the 2013 row gives a host name as proxy
    {3, u"Virgin", {"http://mms.virginmobile.co.uk:8002", "goto.virginmobile.uk", "193.30.166.2", "8080", "", ""}},  // apns-2013 "Virgin UK MMS" 234-31
    {3, u"Vodafone Prepay", {"http://mms.vodafone.co.uk/servlets/mms", "pp.vodafone.co.uk", "212.183.137.12", "8799", "wap", "wap"}},  // apns-2013 "Vodafone Prepay" 234-15
    {3, u"BT Mobile", {"http://mms.bt.com/servlets/mms", "btmobile.bt.com", "212.183.137.12", "8799", "bt", "bt"}},  // apns-2016 "BT Mobile" 234-15
    {3, u"ASDA Mobile", {"http://mms", "eezone", "149.254.201.135", "8080", "eesecure", "secure"}},  // apns-2016 "ASDA MMS" 234-30

    // 4 Canada
    {4, u"Fido", {"http://mms.fido.ca", "fido-core-appl1.apn", "205.151.11.13", "80", "", ""}},  // apns-2013 "Fido Default" 302-370
    {4, u"Rogers", {"http://mms.gprs.rogers.com", "rogers-core-appl1.apn", "10.128.1.69", "80", "", ""}},  // apns-2013 "Rogers" 302-720

    // 5 Sweden
    {5, u"Telenor", {"http://mms", "services.telenor.se", "172.30.253.241", "8799", "", ""}},  // apns-2013 "Telenor SE MMS" 240-08
    {5, u"Telia", {"http://mmss/", "mms.telia.se", "193.209.134.132", "80", "mms", "telia"}},  // apns-2013 "Telia SE MMS" 240-01
    {5, u"Tele2 ", {"http://mmsc.tele2.se", "internet.tele2.se", "130.244.202.30", "8080", "", ""}},  // apns-2013 "Tele2" 240-07

    // 6 Slovenia
    {6, u"Mobitel", {"http://mms.mobitel.si/servlets/mms", "internet", "213.229.249.40", "8080", "mobitel", "internet"}},  // apns-2013 "Mobitel MMS" 293-41
    {6, u"Izi Mobil", {"", "", "", "", "", ""}},  // none: no file has Izi Mobil, and the Mobitel rows are another operator's
    {6, u"Si Mobil", {"http://mmc", "mms.simobil.si", "80.95.224.46", "9201", "simobil", "internet"}},  // apns-2013 "Si.mobil MMS" 293-40
    {6, u"Tusmobil", {"http://mms.tusmobil.si:8002", "mms.tusmobil.si", "091.185.221.085", "8080", "tusmobil", "mms"}},  // apns-2013 "Tusmobil MMS" 293-70
    {6, u"Bob", {"http://mmc", "mms.simobil.si", "80.95.224.46", "9201", "simobil", "internet"}},  // apns-2013 "Si.mobil MMS" 293-40: no row for Bob; a Si.mobil brand
    {6, u"Telemach", {"http://mms.tusmobil.si:8002", "mms.tusmobil.si", "091.185.221.085", "8080", "tusmobil", "mms"}},  // apns-2013 "Tusmobil MMS" 293-70: Telemach is the renamed Tusmobil network (293-70); its own entry (mbpi) publishes an internet APN only

    // 7 Portugal
    {7, u"Optimus", {"http://mmsc:10021/mmsc", "mms", "62.169.66.5", "8799", "", ""}},  // apns-2013 "Optimus MMS" 268-03
    {7, u"Vodafone", {"http://mms/servlets/mms", "vas.vodafone.pt", "213.30.27.63", "8799", "vas", "vas"}},  // apns-2013 "Vodafone PT MMS" 268-01

    // 8 Turkey
    {8, u"Avea", {"http://mms.avea.com.tr/servlets/mms", "mms", "213.161.151.201", "8080", "mms", "mms"}},  // apns-2013 "AVEA MMS" 286-03
    {8, u"Turkcell", {"http://mms.turkcell.com.tr/servlets/mms", "mms", "212.252.169.217", "9201", "mms", "mms"}},  // apns-2013 "Turkcell MMS" 286-01

    // 9 Schweiz
    {9, u"Orange", {"http://192.168.151.3:8002", "mms", "192.168.151.002", "8080", "", ""}},  // apns-2013 "Orange CH-MMS" 228-03
    {9, u"Sunrise", {"http://mmsc.sunrise.ch", "mms.sunrise.ch", "212.35.34.75", "8080", "mms", "mms"}},  // apns-2016 "Sunrise MMS" 228-02: the 2013 mmsc has a stray leading space
    {9, u"Swisscom", {"http://mms.natel.ch:8079", "event.swisscom.ch", "192.168.210.2", "8080", "", ""}},  // apns-2013 "Swisscom MMS" 228-01

    // 10 Spain
    {10, u"Orange", {"http://mms.orange.es", "orangemms", "172.22.188.25", "8080", "orange", "orange"}},  // apns-2013 "Orange ES MMS" 214-03
    {10, u"Vodafone", {"http://mmsc.vodafone.es/servlets/mms", "mms.vodafone.net", "212.73.32.10", "80", "wap@wap", "wap125"}},  // apns-2013 "Vodafone ES MMS" 214-01
    {10, u"Telstra", {"", "", "", "", "", ""}},  // none: no file has a Telstra network in Spain (214)
    {10, u"Movistar", {"http://mms.movistar.com", "telefonica.es", "10.138.255.5", "8080", "telefonica", "telefonica"}},  // apns-2013 "Movistar ES-MMS" 214-07

    // 11 Slovakia
    {11, u"T-Mobile", {"http://mms", "mms", "192.168.1.1", "8080", "mms", "mms"}},  // apns-2013 "T-Mobile SK MMS" 231-02
    {11, u"Orange", {"http://imms.orange.sk", "mms", "213.151.208.145", "8799", "wap", "wap"}},  // apns-2013 "Orange SK MMS" 231-01
    {11, u"O2", {"http://mms.o2world.sk:8002", "o2mms", "10.97.1.11", "8080", "", ""}},  // apns-2013 "O2 SK MMS" 231-06

    // 12 Russia
    {12, u"Мегафон", {"http://mmsc:8002", "mms", "10.10.10.10", "8080", "mms", "mms"}},  // apns-2013 "Megafon MMS" 250-02
    {12, u"Билайн", {"http://mms/", "mms.beeline.ru", "192.168.094.023", "8080", "beeline", "beeline"}},  // apns-2013 "BeeLine RU MMS" 250-99
    {12, u"МТС", {"http://mmsc", "mms.mts.ru", "192.168.192.192", "8080", "mts", "mts"}},  // apns-2013 "MTS RU MMS" 250-01
    {12, u"Tele2", {"http://mmsc.tele2.ru", "mms.tele2.ru", "193.12.40.65", "8080", "", ""}},  // apns-2013 "Tele2 RU MMS" 250-20

    // 13 Romania
    {13, u"Orange", {"http://wap.mms.orange.ro:8002", "mms", "62.217.247.252", "8799", "", ""}},  // apns-2013 "Orange RO MMS" 226-10
    {13, u"Telekom", {"http://mmsc1.mms.cosmote.ro:8002", "mms", "10.252.1.62", "8080", "mms", "mms"}},  // apns-2013 "Cosmote RO MMS" 226-03: Telekom Romania is the renamed Cosmote Romania
    {13, u"Vodafone", {"http://multimedia/servlets/mms", "mms.vodafone.ro", "193.230.161.231", "8080", "mms", "vodafone"}},  // apns-2013 "Vodafone RO MMS" 226-01

    // 14 Poland
    {14, u"ERA", {"http://mms.era.pl/servlets/mms", "eramms", "213.158.194.226", "8080", "eramms", "eramms"}},  // apns-2013 "Era MMS" 260-02
    {14, u"Orange", {"http://mms.orange.pl", "mms", "192.168.006.104", "8080", "mms", "mms"}},  // apns-2013 "Orange PL MMS" 260-03
    {14, u"Plus", {"http://mms.plusgsm.pl:8002", "mms.plusgsm.pl", "212.2.96.16", "8080", "", ""}},  // apns-2013 "Plus MMS" 260-01
    {14, u"Heyah", {"http://mms.heyah.pl/servlets/mms", "heyahmms", "213.158.194.57", "8080", "heyah", "heyah"}},  // apns-2016 "Heyah MMS" 260-02, the row with a well-formed mmsc (the others publish "http:/mms.heyah.pl/..."), with the heyah/heyah account that apns-2013, apns-2016 and mbpi all publish
    {14, u"Play", {"http://10.10.28.164/mms/wapenc", "mms", "10.10.25.5", "8080", "", ""}},  // apns-2013 "Play MMS" 260-06

    // 15 Netherlands
    {15, u"T-Mobile", {"http://t-mobilemms", "mms", "010.010.010.011", "8080", "tmobilemms", "tmobilemms"}},  // apns-2013 "T-Mobile NL-MMS" 204-16
    {15, u"Vodafone", {"http://mmsc.mms.vodafone.nl", "live.vodafone.com", "192.168.251.150", "8799", "vodafone", "vodafone"}},  // apns-2013 "Vodafone NL" 204-04

    // 16 Italy
    {16, u"TIM", {"http://mms.tim.it/servlets/mms", "mms.tim.it", "213.230.130.89", "80", "", ""}},  // apns-2013 "TIM MMS" 222-01
    {16, u"Vodafone", {"http://mms.vodafone.it/servlets/mms", "mms.vodafone.it", "10.128.224.10", "80", "", ""}},  // apns-2013 "Vodafone IT MMS" 222-10
    {16, u"WIND", {"http://mms.wind.it", "mms.wind", "212.245.244.011", "8080", "", ""}},  // apns-2013 "Wind IT MMS" 222-88
    {16, u"TRE", {"http://10.216.59.240:10021/mmsc", "tre.it", "62.13.171.3", "8799", "", ""}},  // apns-2016 "3" 222-99: the 2013 row gives a host name as proxy

    // 17 Ireland
    {17, u"Meteor", {"http://mms.mymeteor.ie", "mms.mymeteor.ie", "010.085.085.085", "8799", "my", "wap"}},  // apns-2013 "Meteor MMS" 272-03
    {17, u"Vodafone", {"http://www.vodafone.ie/mms", "mms.vodafone.net", "10.24.59.200", "80", "", ""}},  // apns-2013 "Vodafone IE-MMS" 272-01

    // 18 Hungary
    {18, u"T-Mobile", {"http://mms.t-mobile.hu/servlets/mms", "mms", "212.51.126.10", "8080", "mms", "mms"}},  // apns-2013 "T-Mobile HU MMS" 216-30
    {18, u"Vodafone", {"http://mms.vodafone.hu/servlets/mms", "mms.vodafone.net", "80.244.97.2", "8080", "", ""}},  // apns-2013 "Vodafone HU MMS" 216-70

    // 19 Greece
    {19, u"T-Cosmote", {"http://195.167.65.220:8002", "mms", "10.10.10.20", "8080", "", ""}},  // apns-2013 "Cosmote MMS" 202-01: listed under the Cosmote name
    {19, u"Vodafone", {"http://mms.vodafone.gr", "mms.vodafone.net", "213.249.19.49", "5080", "user", "pass"}},  // apns-2013 "Vodafone GR-MMS" 202-05

    // 20 France
    {20, u"Bouygues", {"http://mms.bouyguestelecom.fr/mms/wapenc", "mmsbouygtel.com", "62.201.129.226", "8080", "", ""}},  // apns-2013 "Bouygues MMS" 208-20
    {20, u"Orange", {"http://mms.orange.fr", "orange.acte", "192.168.010.200", "8080", "orange", "orange"}},  // apns-2013 "Orange FR-MMS" 208-01
    {20, u"SFR", {"http://mms1", "sl2sfr", "10.151.0.1", "8080", "", ""}},  // apns-2013 "SFR MMS" 208-10
    {20, u"Free", {"http://212.27.40.225", "mmsfree", "", "", "", ""}},  // apns-2013 "Free Mobile MMS" 208-15: Free publishes no MMS proxy

    // 21 Australia
    {21, u"Optus", {"http://mmsc.optus.com.au:8002/", "mms", "61.88.190.10", "8070", "*", "*"}},  // apns-2013 "Optus MMS" 505-02: Optus's own network code, as for its GPRS row (the 505-90 row omits the account)
    {21, u"Telstra", {"http://mmsc.telstra.com:8002", "Telstra.mms", "10.1.1.180", "80", "", ""}},  // apns-2013 "Telstra MMS" 505-01
    {21, u"Mic1", {"", "", "", "", "", ""}},  // none: no file has a Mic1 network in Australia (505); the only MIC1 published is Lebanese (415-01)
    {21, u"Vodafone", {"http://pxt.vodafone.net.au/pxtsend", "live.vodafone.com", "10.202.2.60", "8080", "*", "*"}},  // apns-2013 "Vodafone AU-MMS" 505-03: the row under the Vodafone name
    {21, u"Three", {"http://mmsc.three.net.au:10021/mmsc", "3services", "10.176.57.25", "8799", "", ""}},  // apns-2013 "3 AU" 505-06
    {21, u"Virgin", {"http://mms.virginvibe.com.au:8002/", "virginmms", "202.139.083.152", "8070", "*", "*"}},  // apns-2013 "Virgin AU MMS" 505-02

    // 22 Oesterreich
    {22, u"A1", {"http://mmsc.A1.net", "a1.net", "194.048.124.071", "8001", "ppp@A1plus.at", "ppp"}},  // apns-2013 "A1" 232-01
    {22, u"T-Mobile", {"http://mmsc.t-mobile.at/servlets/mms", "gprsmms", "010.012.000.020", "80", "t-mobile", "tm"}},  // apns-2013 "T-Mobile AT-MMS" 232-03

    // 23 Brazil
    {23, u"Brazil Telecom", {"http://mms.brasiltelecom.com.br/", "mms.brt.br", "200.96.8.29", "8080", "brt", "brt"}},  // apns-2013 "BrT MMS" 724-16
    {23, u"Claro", {"http://mms.claro.com.br", "mms.claro.com.br", "200.169.126.10", "8799", "claro", "claro"}},  // apns-2013 "Claro BR MMS" 724-05

    // 24 Bulgaria
    {24, u"Globul", {"http://mmsc1.mms.globul.bg:8002", "mms.globul.bg", "192.168.87.11", "8004", "mms", ""}},  // apns-2013 "GLOBUL MMS" 284-05
    {24, u"Mtel", {"http://mmsc/", "mms-gprs.mtel.bg", "10.150.0.33", "8080", "mtel", "mtel"}},  // apns-2013 "M-Tel MMS" 284-01
    {24, u"Vivacom", {"http://mmsc.vivacom.bg", "mms.vivacom.bg", "192.168.123.123", "8080", "mms", "mms"}},  // apns-2013 "VIVACOM MMS" 284-03

    // 25 Croatia
    {25, u"VIPNet", {"http://mms.vipnet.hr/servlets/mms", "mms.vipnet.hr", "212.91.99.91", "8080", "", ""}},  // apns-2013 "VIPnet MMS" 219-10
    {25, u"T-mobile HR", {"http://mms.t-mobile.hr/servlets/mms", "mms.htgprs", "10.12.0.4", "8080", "", ""}},  // apns-2013 "T-Mobile HR MMS" 219-01

    // 26 Ceska republika
    {26, u"Eurotel", {"http://mms.o2active.cz:8002", "mms", "160.218.160.218", "8080", "", ""}},  // apns-2013 "O2 CZ-MMS" 230-02: Eurotel was renamed O2 Czech Republic
    {26, u"O2", {"http://mms.o2active.cz:8002", "mms", "160.218.160.218", "8080", "", ""}},  // apns-2013 "O2 CZ-MMS" 230-02
    {26, u"T-Mobile", {"http://mms", "mms.t-mobile.cz", "010.000.000.010", "80", "mms", "mms"}},  // apns-2013 "T-Mobile CZ MMS" 230-01
    {26, u"Vodafone", {"http://mms", "mms", "10.11.10.111", "80", "mms", "mms"}},  // apns-2013 "Vodafone CZ MMS" 230-03

    // 27 Denmark
    {27, u"Sonofon", {"http://mms.telenor.dk", "telenor", "212.88.64.8", "8080", "", ""}},  // apns-2013 "Telenor MMS" 238-77: Sonofon was renamed Telenor Denmark; the later files agree with this row
    {27, u"TDC", {"http://mmsc.tdc.dk:8002", "mms", "194.182.251.15", "8080", "", ""}},  // apns-2013 "TDC MMS" 238-01
    {27, u"Telia", {"http://mms.telia.dk", "www.mms.mtelia.dk", "193.209.134.131", "8080", "", ""}},  // apns-2013 "Telia DK MMS" 238-20

    // 28 Finland
    {28, u"Alands", {"http://mms.amt.aland.fi", "mms", "194.110.177.70", "8080", "", ""}},  // apns-2016 "GSMAland mms" 244-14: no 2013 row for Alands Mobiltelefon
    {28, u"DNA", {"http://mmsc.dnafinland.fi/", "mms", "10.1.1.2", "8080", "dna", "mms"}},  // apns-2013 "DNA MMS" 244-03
    {28, u"Sonera", {"http://mms.sonera.fi:8002", "wap.sonera.net", "195.156.25.33", "8080", "", ""}},  // apns-2013 "Sonera MMS" 244-91
    {28, u"Elisa", {"http://mms.elisa.fi", "mms", "213.161.41.57", "80", "", ""}},  // apns-2013 "Elisa FIMMS" 244-05

    // 29 New Zealand
    {29, u"Vodafone", {"http://pxt.vodafone.net.nz/pxtsend", "live.vodafone.com", "172.030.038.003", "8080", "", ""}},  // apns-2013 "Vodafone NZ MMS" 530-01

    // 30 Norway
    {30, u"Teila N", {"http://mm/", "netcom", "212.169.66.4", "8080", "", ""}},  // apns-2016 "NetCom" 242-02: Telia Norway, formerly NetCom; no 2013 row
    {30, u"Telenor", {"http://mmsc/", "mms", "10.10.10.11", "8080", "", ""}},  // apns-2013 "Telenor MMS" 242-01
    {30, u"Onecall", {"", "", "", "", "", ""}},  // mbpi OneCall 242-05: publishes an internet APN only; the NwN MMS row is its host network's
    {30, u"Tele2", {"http://mmsc.tele2.no", "internet.tele2.no", "193.12.40.14", "8080", "", ""}},  // apns-2016 "Tele2 MMS" 242-04: the 2013 rows are malformed (apn with a trailing space, proxy with the port)
    {30, u"NetworkNorway", {"http://mms.nwn.no", "mms", "188.149.250.10", "80", "", ""}},  // apns-2013 "NwN MMS" 242-05: no MMS account is published
    {30, u"Chess", {"http://mms/", "mms.netcom.no", "193.209.134.133", "8080", "chess", "chess"}},  // apns-2013 "Chess MMS" 242-02

    // 31 South Africa
    {31, u"Cell C", {"http://mms.cmobile.co.za", "mms", "196.031.116.250", "8080", "", ""}},  // apns-2013 "Cell C MMS" 655-07
    {31, u"Virgin", {"http://mms.virginmobile.co.za", "vmms", "196.31.116.242", "8080", "", ""}},  // apns-2013 "Virgin Mobile SA Internet" 655-07
    {31, u"MTN", {"http://mms.mtn.co.za/mms/wapenc", "myMTN", "196.11.240.241", "8080", "mtnmms", "mtnmms"}},  // apns-2013 "MTN ZA MMS" 655-10
    {31, u"Vodacom", {"http://mmsc.vodacom4me.co.za/", "mms.vodacom.net", "196.6.128.13", "8080", "", ""}},  // apns-2013 "Vodacom ZA MMS" 655-01

    // 32 Egypt
    {32, u"MobilNil", {"http://10.7.13.24:8002", "mobinilmms", "62.241.155.54", "8080", "", ""}},  // apns-2013 "Mobinil MMS" 602-01: the later files give 62.241.155.45
    {32, u"Vodafone", {"http://mms.vodafone.com.eg/servlets/mms", "mms.vodafone.com.eg", "163.121.178.002", "8080", "mms", "mms"}},  // apns-2013 "Vodafone EG MMS" 602-02

    // 33 Ukraine
    {33, u"KiyvStar", {"http://mms.kyivstar.net", "mms.kyivstar.net", "10.10.10.10", "8080", "", ""}},  // apns-2016 "KYIVSTAR MMS" 255-03: the 2013 file has Kyivstar only as its Ace&Base brand
    {33, u"MTS", {"http://mmsc:8002/", "mms.umc.ua", "192.168.010.010", "8080", "", ""}},  // apns-2013 "MTS UA" 255-01
    {33, u"LIFE", {"http://mms.life.com.ua/cmms/post", "mms", "212.58.162.230", "8080", "", ""}},  // apns-2013 "life MMS" 255-06
    {33, u"Beeline UA", {"http://mms/", "mms.beeline.ua", "10.11.8.18", "8080", "", ""}},  // apns-2013 "Beeline UA MMS" 255-02
    {33, u"UMC Ukraine", {"http://mmsc:8002/", "mms.umc.ua", "192.168.010.010", "8080", "", ""}},  // apns-2013 "MTS UA" 255-01: UMC was renamed MTS Ukraine
    {33, u"Vodafone-MTS", {"http://mmsc:8002/", "mms.umc.ua", "192.168.010.010", "8080", "", ""}},  // apns-2013 "MTS UA" 255-01: MTS Ukraine was rebranded Vodafone; no row under that name

    // 34 Lithuania
    {34, u"Omnitel", {"http://mms.omnitel.net:8002/", "gprs.mms.lt", "194.176.32.149", "8080", "mms", "mms"}},  // apns-2013 "Omnitel MMS" 246-01
    {34, u"Omnitel Ezio", {"http://mms.omnitel.net:8002/", "gprs.mms.lt", "194.176.32.149", "8080", "mms", "mms"}},  // apns-2013 "Omnitel MMS" 246-01: Omnitel prepaid brand, no row of its own
    {34, u"Tele2 Pildyk", {"http://mmsc.tele2.lt/", "mms.tele2.lt", "193.012.040.029", "8080", "", ""}},  // apns-2013 "Tele2 MMS LT" 246-03: Tele2 prepaid brand, no row of its own
    {34, u"Bite", {"http://mmsc", "mms", "192.168.150.2", "8080", "mms@mms", "mms"}},  // apns-2013 "Bite MMS" 246-02

    // 35 India
    {35, u"Idea", {"http://10.4.42.21:8002/", "mmsc", "10.4.42.15", "8080", "", ""}},  // apns-2013 "IDEA MMS" 404-04
    {35, u"CellOne", {"http://10.7.236.11:8514", "mmssouth.cellone.in", "10.7.236.11", "8080", "MSISDN", "mmsc"}},  // apns-2013 "BSNL MMS" 404-34: CellOne is the BSNL mobile brand
    {35, u"BPL", {"http://mms.bplmobile.com:8080", "mizone", "10.0.0.10", "8080", "MSISDN", "bplmmsc"}},  // apns-2013 "BPL MMS" 404-21
    {35, u"Airtel", {"http://100.1.201.171:10021/mmsc", "airtelgprs.com", "100.1.201.172", "8799", "", ""}},  // apns-2013 "Airtel" 404-02
    {35, u"VodaFone", {"http://mms1.live.vodafone.in/mms/", "portalnmms", "10.10.1.100", "9401", "", ""}},  // apns-2013 "Vodafone IN MMS" 404-01

    // 36 Latvia
    {36, u"Okarte", {"http://mmsc.lmt.lv/mmsc", "internet.lmt.lv", "212.93.97.201", "8080", "", ""}},  // apns-2016 "LMT MMS" 247-01: Okarte is the LMT prepaid brand; the 2013 row has no mmsc and no port
    {36, u"Zelta zivtina", {"http://mmsc.tele2.lv/", "mms.tele2.lv", "193.012.040.038", "8080", "wap", "wap"}},  // apns-2013 "Tele2 MMS LV" 247-02: Zelta zivtina is the Tele2 prepaid brand
    {36, u"BITE Latvia", {"http://mmsc", "mms", "192.168.150.2", "8080", "", ""}},  // apns-2013 "Bite MMS" 247-05

    // 37 Namibia
    {37, u"MTC", {"", "", "", "", "", ""}},  // mbpi MTC 649-01: no MMS settings are published for MTC

    // 38 Estonia
    {38, u"EMT", {"http://mms.emt.ee/servlets/mms", "mms.emt.ee", "217.71.32.82", "8080", "", ""}},  // apns-2013 "EMT MMS" 248-01
    {38, u"ELISA", {"http://194.204.2.10", "mms", "194.204.2.6", "8080", "", ""}},  // apns-2013 "Elisa EE MMS" 248-02
    {38, u"TELE2", {"http://mmsc.tele2.ee", "mms.tele2.ee", "193.12.040.006", "8080", "", ""}},  // apns-2013 "Tele2 MMS" 248-03

    // 39 Belgium
    {39, u"Proximus", {"http://mmsc.proximus.be/mms", "event.proximus.be", "10.55.14.75", "8080", "mms", "mms"}},  // apns-2013 "Proximus MMS" 206-01
    {39, u"Mobistar", {"http://mmsc.mobistar.be", "mms.be", "212.65.63.143", "8080", "mobistar", "mobistar"}},  // apns-2013 "Mobistar MMS" 206-10
    {39, u"Base", {"http://mmsc.base.be", "mms.base.be", "217.72.235.1", "8080", "base", "base"}},  // apns-2013 "BASE MMS Belgium" 206-20

    // 40 Cyprus
    {40, u"Cyta", {"http://mmsc.cyta.com.cy", "cytamobile", "212.031.096.161", "9201", "user", "pass"}},  // apns-2013 "Cytamobile MMS" 280-01

    // 41 Cayman Islands
    {41, u"Digicel", {"http://mms.digicelgroup.com", "wap", "172.16.7.12", "8080", "", ""}},  // apns-2016 "Digicel Cayman MMS" (filed under 338-05): no row under mcc 346

    // 42 Israel
    {42, u"Golan Telecom", {"http://mmsc.golantelecom.net.il", "mms.golantelecom.net.il", "10.224.228.81", "80", "", ""}},  // apns-2013 "Golan Telecom MMS" 425-08
};
// clang-format on

// The rows above are only read while compiling: the program keeps them pooled.
constexpr std::size_t kRowCount = std::size(kMmsCarriers);

constexpr std::size_t kNameCharacters = [] {
    std::size_t count = 0;
    for (const MmsCarrierRow& row : kMmsCarriers) count += row.name.size();
    return count;
}();

constexpr std::size_t kPresetCharacters = [] {
    std::size_t count = 0;
    for (const MmsCarrierRow& row : kMmsCarriers) {
        const MmsPreset& p = row.preset;
        count += p.url.size() + p.apn.size() + p.gateway.size() + p.port.size() + p.account.size() +
                 p.password.size();
    }
    return count;
}();

struct PooledMmsRow {
    std::uint8_t slot;
    PooledText name;
    std::array<PooledText, 6> preset;
};

struct PooledTable {
    TextPool<char16_t, kNameCharacters> names;
    TextPool<char, kPresetCharacters> presets;
    std::array<PooledMmsRow, kRowCount> rows;
};

constexpr PooledTable kPooled = [] {
    PooledTable table{};
    for (std::size_t i = 0; i < kRowCount; ++i) {
        const MmsCarrierRow& row = kMmsCarriers[i];
        const MmsPreset& p = row.preset;
        table.rows[i] = {static_cast<std::uint8_t>(row.slot),
                         table.names.Add(row.name),
                         {table.presets.Add(p.url), table.presets.Add(p.apn),
                          table.presets.Add(p.gateway), table.presets.Add(p.port),
                          table.presets.Add(p.account), table.presets.Add(p.password)}};
    }
    return table;
}();

MmsCarrierRow Unpooled(const PooledMmsRow& row) {
    const PooledTable& table = kPooled;
    return {row.slot,
            table.names.Text(row.name),
            {table.presets.Text(row.preset[0]), table.presets.Text(row.preset[1]),
             table.presets.Text(row.preset[2]), table.presets.Text(row.preset[3]),
             table.presets.Text(row.preset[4]), table.presets.Text(row.preset[5])}};
}

}  // namespace

std::span<const MmsCarrierRow> MmsCarrierTable() {
    // Made on first use, so a run that needs no carrier pays nothing for them.
    static const std::array<MmsCarrierRow, kRowCount> rows = [] {
        std::array<MmsCarrierRow, kRowCount> unpooled{};
        for (std::size_t i = 0; i < kRowCount; ++i) unpooled[i] = Unpooled(kPooled.rows[i]);
        return unpooled;
    }();
    return rows;
}

}  // namespace quorvel
