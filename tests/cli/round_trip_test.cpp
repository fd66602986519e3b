// generate -> inspect --json -> export -> generate, for every camera class and both messaging
// file kinds: the first file matches what the desktop program writes for the same settings,
// inspect reads the settings back, and the exported profile gives the same bytes again.

#include <nlohmann/json.hpp>

#include <functional>

#include "camera/camera_fields.hpp"
#include "camera/camera_options.hpp"
#include "camera/factory_settings.hpp"
#include "cli_fixture.hpp"
#include "common/utf.hpp"
#include "reference_files.hpp"
#include "run/program_configuration.hpp"

namespace quorvel::testing {
namespace {

using nlohmann::json;
using Environment = std::map<std::string, std::string>;

// These are top-level keys, so the header has to come before the first section: TOML would count a
// key after [menu] as part of that table. The clock repeats the fixed time of the desktop run, so
// both sides work from the same moment.
std::string Header(const RunState& state) {
    return "model = " + std::to_string(state.model) +
           "\nlanguage = " + std::to_string(state.language) +
           "\nsystem-language = " + (state.chineseSystem ? "2052" : "1033") +
           "\ntv-mode = " + std::to_string(state.tvMode) + "\nclock = \"2014-05-07 10:20:30\"\n";
}

// Borrows the JSON string form, whose escapes a TOML basic string also understands: a quote inside
// the text comes out as \" and cannot end the value early.
std::string Quoted(const std::u16string& text) {
    return json(ToUtf8(text)).dump();
}

// Carries one file through the command line and back. Inspect and export are given the whole out
// folder, so it must hold just the file of the current case; the tests therefore delete and
// recreate it before each call of RoundTrip.
class RoundTripTest : public CliTest {
  protected:
    // Runs the four steps; returns the file's entry of inspect --json.
    json RoundTrip(const std::string& settings, const std::string& fileName, int model,
                   const std::vector<std::uint8_t>& expected, const Environment& secrets,
                   bool exportSecrets) {
        // An empty reference means that the desktop side refused the settings, and comparing
        // against it would prove nothing.
        EXPECT_FALSE(expected.empty());
        const CliRun generated = Cli({"generate", Profile(settings), "--out", "out"}, secrets);
        EXPECT_EQ(generated.exitCode, 0) << generated.err;
        // Compared as hex text, so that a failure prints readable bytes.
        EXPECT_EQ(ToHex(OutBytes(fileName)), ToHex(expected));

        const CliRun inspected =
            Cli({"inspect", "out", "--model", std::to_string(model), "--json", "--show-secrets"});
        EXPECT_EQ(inspected.exitCode, 0) << inspected.out << inspected.err;
        // With false as the last argument the parser returns a discarded value on malformed text
        // instead of throwing, so the output can be shown in the failure.
        const json report = json::parse(inspected.out, nullptr, false);
        EXPECT_FALSE(report.is_discarded()) << inspected.out;
        // The discarded check has to come first, because indexing a discarded value throws.
        if (report.is_discarded() || report["files"].size() != 1) {
            ADD_FAILURE() << "inspect reports no single file: " << inspected.out;
            // The failure is already recorded here; the empty object tells the caller to skip its
            // own checks of the entry.
            return json::object();
        }
        const json file = report["files"][0];
        EXPECT_EQ(file["sound"], true) << file.dump(2);
        EXPECT_EQ(file["readAsModel"], model);

        std::vector<std::string> exportArguments{
            "export", "out", "--model", std::to_string(model), "--out", "exported.toml"};
        // Without this flag the passwords do not travel in the exported profile, which is why the
        // second generate below is given the same environment as the first.
        if (exportSecrets) exportArguments.push_back("--show-secrets");
        const CliRun exported = Cli(exportArguments);
        EXPECT_EQ(exported.exitCode, 0) << exported.err;
        // This folder is not emptied between the cases of a test, and an existing folder is no
        // error here. The generate that follows has to replace the file of the case before, and a
        // stale one would show up as a difference in the bytes.
        std::filesystem::create_directory(Work("again"));
        const CliRun again = Cli({"generate", "exported.toml", "--out", "again"}, secrets);
        EXPECT_EQ(again.exitCode, 0) << again.err << ReadText(Work("exported.toml"));
        // Compared with the desktop reference again, so a setting lost by export is caught even if
        // generate accepts the profile.
        EXPECT_EQ(ToHex(ReadBytes(Work("again") / fileName)), ToHex(expected))
            << ReadText(Work("exported.toml"));
        return file;
    }
};

struct MenuCase {
    const char* what;
    RunState state;
    // Applied on top of the model's initial settings, so a case names only the values it moves.
    std::function<void(CameraSettings&)> change;
    // Presses Default instead of Generate in the editor, and adds factory = true to the profile.
    bool factory = false;
};

// Every class, with values away from the opening ones; the KL password leaves through an
// environment variable, the others are exported with --show-secrets.
const MenuCase kMenuCases[] = {
    {"generic, German",
     {1, 3},
     [](CameraSettings& s) {
         s.cameraMode = 1;
         s.imageSize = 2;
         s.videoSize = 1;
         s.pictureNumber = 2;
         s.videoLengthSeconds = 45;
         s.intervalUnit = 0;
         s.intervalValue = 0;
         s.senseLevel = 3;
         s.timeStamp = 1;
         s.sidePir = 0;
         s.timer2Switch = 1;
         // Hour 23 and minute 59 are the upper ends of their ranges, tried on different ends of
         // the same timer.
         s.timer2StartHour = 23;
         s.timer2StopMinute = 59;
         s.timeLapseSwitch = 0;
         s.timeLapseHours = 1;
         s.timeLapseMinutes = 2;
         s.timeLapseSeconds = 3;
     }},
    {"KB, TV mode 1",
     {4, 2, false, 1},
     [](CameraSettings& s) {
         s.beepSound = 0;
         s.sdCycle = 1;
         s.sidePir = 0;
         s.timer1Switch = 1;
         s.timer1StartHour = 5;
         s.timer1StopHour = 19;
         s.serialSwitch = 1;
         s.serialCharacters = {35, 0, 9, 10};
     }},
    {"KD, TV mode 200",
     {9, 5, false, 200},
     [](CameraSettings& s) {
         s.videoSize = 2;
         s.intervalValue = 60;
         s.timer2Switch = 1;
         s.timer2StartMinute = 15;
     }},
    {"KF, Chinese on a Chinese system",
     {8, 1, true},
     [](CameraSettings& s) {
         s.videoSize = 0;
         s.intervalUnit = 0;
         s.intervalValue = 59;
         s.sdCycle = 1;
     }},
    {"KJ",
     {12, 2},
     [](CameraSettings& s) {
         s.recycle = 1;
         s.sidePir = 0;
         s.dateFormat = 1;
         s.longitudeDirection = 1;
         s.longitudeDegrees = 12;
         s.longitudeMinutes = 34;
         s.longitudeSeconds = 56;
         s.latitudeDirection = 1;
         // The highest latitude there is; the minutes and seconds of latitude are left at their
         // initial values.
         s.latitudeDegrees = 90;
     }},
    {"KL, Chinese asked for on an English system",
     {14, 1},
     [](CameraSettings& s) {
         s.wirelessSwitch = 1;
         // Has to equal the value EveryCameraClass puts into the environment for model 14. It also
         // differs from the 9947 handed to InitialSettings, so mixing up the two would show.
         s.wirelessPassword = u"3579";
         s.dateFormat = 2;
         s.imageSize = 0;
     }},
    {"generic factory file", {13, 2}, [](CameraSettings& s) { s.imageSize = 2; }, true},
    {"KF fixed factory record", {8, 2}, [](CameraSettings& s) { s.sdCycle = 1; }, true},
};

// One target feeds both sides: the editor is driven to it for the reference bytes, and MenuSection
// writes it into the profile. Afterwards the settings reported by inspect are compared field by
// field with what should have been written.
TEST_F(RoundTripTest, EveryCameraClass) {
    for (const MenuCase& c : kMenuCases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(Out());
        std::filesystem::create_directory(Out());
        const int model = c.state.model;
        CameraSettings target = InitialSettings(model, u"9947");
        c.change(target);
        const auto expected = CameraEditorFile(c.state, target, c.factory);
        // Model 14 is the one case whose export runs without --show-secrets, so its second
        // generate depends on the environment variable.
        const bool kl = model == 14;
        const Environment secrets =
            kl ? Environment{{"QUORVEL_MENU_WIRELESS_PASSWORD", "3579"}} : Environment{};
        // The factory key is appended after the last menu field, so it belongs to the [menu]
        // table.
        const std::string settings =
            Header(c.state) + MenuSection(model, target) + (c.factory ? "factory = true\n" : "");
        const json file = RoundTrip(settings, "menu.dat", model, expected, secrets, !kl);
        if (file.empty()) continue;
        if (c.factory) {
            // Of the two factory cases, model 8 is reported as a factory record, while the file of
            // model 13 reads as ordinary settings. The record of model 8 is fixed, so its fields
            // are not compared with the target.
            EXPECT_EQ(file["factoryRecord"], model == 8);
            if (model == 8) continue;
        }
        // Every stored setting reads back as the value written.
        const json unstored = file["unstoredFields"];
        for (const CameraFieldDescription& info : MenuFileFieldsOf(model)) {
            const std::string name(info.name);
            // Fields that inspect lists as unstored have no value in the file to compare.
            if (std::find(unstored.begin(), unstored.end(), name) != unstored.end()) continue;
            SCOPED_TRACE(name);
            // A factory file holds what FactorySettings derives from the target, not the target
            // itself, so that is what must read back.
            const CameraSettings written =
                c.factory ? FactorySettings(CameraEditorFor(model), model, target, u"9947")
                          : target;
            const json value = file["settings"][name];
            // A choice is reported as an object with its position under "code", a number as a bare
            // value and a text as a UTF-8 string.
            switch (info.kind) {
                case FieldKind::Choice:
                    EXPECT_EQ(value["code"], info.getInt(written));
                    break;
                case FieldKind::Number:
                    EXPECT_EQ(value, info.getInt(written));
                    break;
                case FieldKind::Text:
                    EXPECT_EQ(value, ToUtf8(info.getText(written)));
                    break;
            }
        }
    }
}

// The overload decides the quoting: Line("sendPosition", 2) gives sendPosition = 2, while the text
// u"9201" for port gives port = "9201". Enumerations have to be cast to int by the caller.
std::string Line(const std::string& name, int value) {
    return name + " = " + std::to_string(value) + "\n";
}

std::string Line(const std::string& name, const std::u16string& value) {
    return name + " = " + Quoted(value) + "\n";
}

// The [mms] section of the settings, choices as positions; Auto mode leaves the typed
// connection settings out, Manual mode the carrier choice.
std::string MmsSection(const MmsSettings& s) {
    std::string text = "[mms]\n" + Line("mode", static_cast<int>(s.mode)) +
                       Line("sendPosition", s.sendPosition) +
                       Line("picturesPerDay", s.picturesPerDay) +
                       Line("connectionType", static_cast<int>(s.connectionType)) +
                       Line("phoneFormat", static_cast<int>(s.phoneFormat)) +
                       Line("smsRemoteHour", s.smsRemoteHour);
    if (s.mode == MessagingMode::Auto) {
        text += Line("countrySlot", s.countrySlot) + Line("operatorIndex", s.operatorIndex);
    } else {
        // The password stands in this first profile in plain form. The environment variable with
        // the same value matters for the profile exported without secrets.
        text += Line("url", s.url) + Line("apn", s.apn) + Line("gateway", s.gateway) +
                Line("port", s.port) + Line("account", s.account) + Line("password", s.password);
    }
    // Unset numbers and addresses are written as "" and not left out, so the profile states each
    // of them explicitly.
    return text + Line("phone1", s.phone1) + Line("phone2", s.phone2) + Line("phone3", s.phone3) +
           Line("email", s.email);
}

// Several keys differ from the member names and from the [mms] section: picturesPerDay is written
// as maxImagesPerDay, countrySlot as countryPosition, operatorIndex as operatorPosition and
// smsRemoteHour as smsRemoteControl.
std::string SmtpSection(const SmtpSettings& s, int model) {
    std::string text = "[smtp]\n" + Line("mode", static_cast<int>(s.mode)) +
                       Line("maxImagesPerDay", s.picturesPerDay);
    if (s.mode == MessagingMode::Auto) {
        text += Line("countryPosition", s.countrySlot) + Line("operatorPosition", s.operatorIndex);
    } else {
        text += Line("apn", s.apn) + Line("gprsAccount", s.gprsAccount) +
                Line("gprsPassword", s.gprsPassword);
    }
    text += Line("smtpServer", s.smtpServer) + Line("smtpPort", s.smtpPort) +
            Line("senderEmail", s.senderEmail) + Line("senderPassword", s.senderPassword) +
            Line("recipientEmail", s.recipientEmail) + Line("smsRemoteControl", s.smsRemoteHour) +
            Line("phoneNumber", s.phoneNumber);
    // The status key belongs to the KB class alone, so it is written for model 8 and left out for
    // model 3 in the cases below.
    if (SmtpEditorFor(model) == SmtpEditorClass::CQuorvelKBSmtp) {
        text += Line("smtpStatus", s.smtpStatus);
    }
    return text;
}

struct MmsCase {
    const char* what;
    RunState state;
    MmsSettings settings;
};

// Starts from default settings, so whatever a case does not mention keeps the default of
// MmsSettings. Returning the result by value lets the table below be filled in place.
MmsSettings Mms(std::function<void(MmsSettings&)> change) {
    MmsSettings s;
    change(s);
    return s;
}

const MmsCase kMmsCases[] = {
    {"generic variant, Auto mode, QVGA, remote control at 7", {3, 2}, Mms([](MmsSettings& s) {
         // What a position stands for depends on the model: 2 is QVGA here on model 3, but SMS
         // only in the last case on model 5.
         s.sendPosition = 2;
         s.picturesPerDay = 37;
         s.countrySlot = 2;
         s.operatorIndex = 2;  // E-Plus, with account and password
         s.smsRemoteHour = 7;
         s.phone1 = u"0171234567";
         s.email = u"cam@example.de";
     })},
    {"KB variant, Manual mode, CSD, International", {8, 4, false, 2}, Mms([](MmsSettings& s) {
         s.mode = MessagingMode::Manual;
         s.connectionType = ConnectionType::Csd;
         s.phoneFormat = PhoneFormat::International;
         s.url = u"http://mms.example.net:8002/";
         s.apn = u"mms.example";
         s.gateway = u"10.0.0.1";
         s.port = u"9201";
         s.account = u"wap";
         s.password = u"mms-pw";
         s.phone1 = u"+491701234567";
         s.phone2 = u"+4915112345";
         // An e-mail address in a phone field, so this case also takes an entry that is not a
         // number through the International format.
         s.phone3 = u"ranger@example.org";
     })},
    {"generic variant, SMS only", {5, 2}, Mms([](MmsSettings& s) {
         s.sendPosition = 2;
         s.phone1 = u"1234567";
     })},
};

TEST_F(RoundTripTest, BothMmsVariants) {
    // Must match the password of the Manual case. The Auto cases write no password key.
    const Environment secrets{{"QUORVEL_MMS_PASSWORD", "mms-pw"}};
    for (const MmsCase& c : kMmsCases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(Out());
        std::filesystem::create_directory(Out());
        const json file =
            RoundTrip(Header(c.state) + MmsSection(c.settings), "setup.dat", c.state.model,
                      CoreMmsFile(c.state, c.settings), secrets, false);
        if (file.empty()) continue;
        const json& read = file["settings"];
        EXPECT_EQ(read["sendPosition"]["code"], c.settings.sendPosition);
        EXPECT_EQ(read["picturesPerDay"], c.settings.picturesPerDay);
        EXPECT_EQ(read["phone1"], ToUtf8(c.settings.phone1));
        const bool automatic = c.settings.mode == MessagingMode::Auto;
        // In Auto mode the connection settings come from the chosen carrier, and inspect lists
        // them as preset: six, as many as MmsSection writes in Manual mode (url, apn, gateway,
        // port, account and password). In Manual mode nothing is preset.
        EXPECT_EQ(file["presetFields"].size(), automatic ? 6u : 0u);
        if (!automatic) {
            EXPECT_EQ(read["password"], ToUtf8(c.settings.password));
        }
        const bool international = c.settings.phoneFormat == PhoneFormat::International;
        // The addend is carried only with International numbers; for any other format the check
        // value must carry 0.
        EXPECT_EQ(file["checkValue"]["carriedAddend"], international ? kDefaultMmsAddend : 0);
    }
}

struct SmtpCase {
    const char* what;
    RunState state;
    SmtpSettings settings;
};

// Fills in the server, sender and recipient that both cases share before applying the change, so a
// case can still override them. The sender password has to match the one in the environment of
// BothSmtpClasses.
SmtpSettings Smtp(std::function<void(SmtpSettings&)> change) {
    SmtpSettings s;
    s.smtpServer = u"mail.example.org";
    s.smtpPort = u"587";
    s.senderEmail = u"cam.one@example.org";
    s.senderPassword = u"sender-pw";
    s.recipientEmail = u"me@example.org";
    change(s);
    return s;
}

const SmtpCase kSmtpCases[] = {
    {"CQuorvelKASmtp, Manual mode, remote control at 0", {3, 2}, Smtp([](SmtpSettings& s) {
         s.mode = MessagingMode::Manual;
         s.apn = u"internet.example";
         s.gprsAccount = u"user";
         s.gprsPassword = u"gprs-pw";
         // Zero is a real hour here and does not switch remote control off, so it must survive the
         // round trip as 0.
         s.smsRemoteHour = 0;
         s.phoneNumber = u"01701234567";
     })},
    {"CQuorvelKBSmtp, Auto mode, Israel, SMS status", {8, 2}, Smtp([](SmtpSettings& s) {
         s.countrySlot = 41;
         // The upper end of the accepted range 0..99.
         s.picturesPerDay = 99;
         s.smtpStatus = kSmtpStatusSms;
     })},
};

TEST_F(RoundTripTest, BothSmtpClasses) {
    const Environment secrets{{"QUORVEL_SMTP_GPRS_PASSWORD", "gprs-pw"},
                              {"QUORVEL_SMTP_SENDER_PASSWORD", "sender-pw"}};
    for (const SmtpCase& c : kSmtpCases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(Out());
        std::filesystem::create_directory(Out());
        const json file =
            RoundTrip(Header(c.state) + SmtpSection(c.settings, c.state.model), "smtp.dat",
                      c.state.model, CoreSmtpFile(c.state, c.settings), secrets, false);
        if (file.empty()) continue;
        const json& read = file["settings"];
        EXPECT_EQ(read["maxImagesPerDay"], c.settings.picturesPerDay);
        EXPECT_EQ(read["senderEmail"], ToUtf8(c.settings.senderEmail));
        // Readable because RoundTrip calls inspect with --show-secrets; the export checked below
        // runs without it.
        EXPECT_EQ(read["senderPassword"], "sender-pw");
        EXPECT_EQ(read["smsRemoteControl"]["code"], c.settings.smsRemoteHour);
        // Expected in both cases, unlike setup.dat, where the addend depends on the phone format.
        EXPECT_EQ(file["checkValue"]["carriedAddend"], kDefaultSmtpAddend);
        // Export leaves the passwords to the environment.
        const std::string exported = ReadText(Work("exported.toml"));
        // The profile must name the variable in place of the password. The second generate in
        // RoundTrip found the value that way, and its bytes have already been compared.
        EXPECT_EQ(exported.find("sender-pw"), std::string::npos);
        EXPECT_NE(exported.find("senderPassword-env = \"QUORVEL_SMTP_SENDER_PASSWORD\""),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace quorvel::testing
