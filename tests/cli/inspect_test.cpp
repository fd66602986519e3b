// inspect on damaged, foreign and odd input: a clear diagnosis and exit code, never a crash;
// passwords only on request; and the two listing commands.

#include <nlohmann/json.hpp>

#include <functional>

#include "camera/camera_options.hpp"
#include "camera/menu_record.hpp"
#include "cli_fixture.hpp"

namespace quorvel::testing {
namespace {

using nlohmann::json;

// Makes camera files, damages them or writes odd ones, and reads them back with inspect and
// export, checking exit code, text and JSON. GenerateExamples leaves menu.dat, setup.dat and
// smtp.dat in the out folder, where several tests begin; others write their own bytes, among them
// records that generate would refuse to write. From inspect, exit code 0 means sound, 1 not sound
// or not fitting the model, 2 a file whose kind cannot be told, and 3 a path with nothing to read.
// The last two tests check the tables that models and carriers print.
const std::map<std::string, std::string> kPasswords = {
    {"QUORVEL_MMS_PASSWORD", "pa55word"},
    {"QUORVEL_SMTP_PASSWORD", "s3cret!"},
};

class InspectTest : public CliTest {
  protected:
    // menu.dat, setup.dat and smtp.dat of the examples in "out".
    void GenerateExamples(const std::vector<std::string>& options = {}) {
        // The options go to all three runs, also to those whose file they do not concern, such as
        // --smtp-addend for menu.toml.
        for (const char* example : {"menu.toml", "mms.toml", "smtp.toml"}) {
            std::vector<std::string> arguments{"generate", ExampleFile(example).string(), "--out",
                                               "out"};
            arguments.insert(arguments.end(), options.begin(), options.end());
            const CliRun run = Cli(arguments, kPasswords);
            ASSERT_EQ(run.exitCode, 0) << run.err;
        }
    }
};

struct Damage {
    const char* what;
    const char* file;
    std::function<void(std::vector<std::uint8_t>&)> damage;
    std::string diagnosis;
};

// The expected numbers belong to the files of the examples and change with them. In menu.dat the
// CRC covers bytes 0..49 and sits in 56 and 57, low byte first: flipping 0x80 in byte 57 turns
// 0x51E1 into 0xD1E1. The messaging files hold 12 records of 60 bytes; record 11, bytes 660..719,
// is the check record, with the low byte of its value at 716, so flipping 1 there turns 0x0F18
// into 0x0F19. Byte 118 is 60 + 58, the CR of record 1, and byte 661 lies in the check record
// outside its check value.
const Damage kDamages[] = {
    {"menu.dat one byte short", "menu.dat", [](auto& b) { b.pop_back(); },
     "wrong length: 59 bytes; a menu.dat holds exactly 60 (one record)"},
    {"menu.dat with a changed setting", "menu.dat", [](auto& b) { b[0] ^= 1; },
     "CRC mismatch: bytes 56 and 57 store 0x51E1 but bytes 0..49 give"},
    {"menu.dat with a changed CRC", "menu.dat", [](auto& b) { b[57] ^= 0x80; },
     "CRC mismatch: bytes 56 and 57 store 0xD1E1"},
    {"menu.dat without LF", "menu.dat", [](auto& b) { b[59] = 0x20; },
     "no CR LF: bytes 58 and 59 hold 0D 20"},
    {"setup.dat one byte long", "setup.dat", [](auto& b) { b.push_back(0); },
     "wrong length: 721 bytes; a setup.dat holds exactly 720 (12 records of 60)"},
    {"setup.dat with a changed record", "setup.dat", [](auto& b) { b[100] ^= 1; },
     "check value mismatch: the check record stores 0x0F18 but records 0..10 give the CRC"},
    {"setup.dat with a changed check value", "setup.dat", [](auto& b) { b[716] ^= 1; },
     "check value mismatch: the check record stores 0x0F19"},
    {"smtp.dat without CR in record 1", "smtp.dat", [](auto& b) { b[118] = 0x0A; },
     "no CR LF: record 1 (bytes 60..119) ends in 0A 0A"},
    {"smtp.dat with a written check record", "smtp.dat", [](auto& b) { b[661] = 1; },
     "the check record (bytes 660..719) holds more than its check value"},
    {"smtp.dat empty", "smtp.dat", [](auto& b) { b.clear(); },
     "wrong length: 0 bytes; a smtp.dat holds exactly 720"},
};

TEST_F(InspectTest, DamagedFilesAreDiagnosed) {
    GenerateExamples();
    std::filesystem::create_directory(Work("damaged"));
    for (const Damage& d : kDamages) {
        SCOPED_TRACE(d.what);
        // Read again from out for each row, so that no damage carries over from the row before.
        std::vector<std::uint8_t> bytes = OutBytes(d.file);
        d.damage(bytes);
        // The copy keeps its camera file name: setup.dat and smtp.dat have the same length, so the
        // name is what tells them apart, and export looks for these names in the folder.
        const auto path = Work("damaged") / d.file;
        WriteBytes(path, bytes);

        const CliRun text = Cli({"inspect", path.string()});
        EXPECT_EQ(text.exitCode, 1);
        EXPECT_NE(text.out.find(std::string(d.file) + ", NOT SOUND"), std::string::npos);
        EXPECT_NE(text.out.find("problem: " + d.diagnosis), std::string::npos) << text.out;

        const CliRun asJson = Cli({"inspect", path.string(), "--json", "--model", "4"});
        EXPECT_EQ(asJson.exitCode, 1);
        // With false as the third argument parse returns a discarded value on bad input instead of
        // throwing, so the test can print the text that failed to parse.
        const json report = json::parse(asJson.out, nullptr, false);
        ASSERT_FALSE(report.is_discarded()) << asJson.out;
        EXPECT_EQ(report["files"][0]["sound"], false);
        EXPECT_EQ(report["files"][0]["settings"], json::object());

        // Nothing is exported from a damaged card.
        const CliRun exported =
            Cli({"export", "damaged", "--model", "4", "--out", "exported.toml"});
        EXPECT_EQ(exported.exitCode, 1);
        EXPECT_NE(exported.err.find(d.diagnosis), std::string::npos) << exported.err;
        EXPECT_FALSE(std::filesystem::exists(Work("exported.toml")));
        // The folder must hold one damaged file at a time: a menu.dat left here could give export
        // its own diagnosis in the rows for setup.dat.
        std::filesystem::remove(path);
    }
}

TEST_F(InspectTest, SoundFilesOfTheExamples) {
    GenerateExamples();
    const CliRun run = Cli({"inspect", "out", "--model", "Quorvel KB2"});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    // The check value can be followed by hand: 0xD4BC + 0x3A5C = 0x10F18, of which the low 16
    // bits, 0x0F18, are stored. The spaces between name, value and label are part of the expected
    // text, so a change of column width in the program fails here.
    for (const std::string& expected : std::vector<std::string>{
             NativeSeparators("out/menu.dat: menu.dat, sound"),
             NativeSeparators("out/setup.dat: setup.dat, sound"),
             NativeSeparators("out/smtp.dat: smtp.dat, sound"),
             "60 bytes, CR LF, CRC 0x51E1 matches bytes 0..49",
             "check value 0x0F18 = CRC 0xD4BC + addend 0x3A5C",
             "clock 2014-05-07 10:20:30, language byte 2 (English), TV mode byte 0",
             "cameraMode            2  \"Camera+Video\"", "serialCharacters      \"A7Z0\"",
             "countryPosition       3  \"United Kingdom\"",
             "apn                   \"Internet\"  "
             "(carrier preset)",
             "not in the file: dateFormat, pirDirRec"}) {
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected << "\n" << run.out;
    }
}

TEST_F(InspectTest, PasswordsOnlyWithShowSecrets) {
    GenerateExamples();
    for (const bool show : {false, true}) {
        SCOPED_TRACE(show);
        std::vector<std::string> text{"inspect", "out"};
        std::vector<std::string> asJson{"inspect", "out", "--json"};
        if (show) {
            text.push_back("--show-secrets");
            asJson.push_back("--show-secrets");
        }
        const CliRun printed = Cli(text);
        EXPECT_EQ(printed.out.find("s3cret!") != std::string::npos, show);
        EXPECT_EQ(printed.out.find("pa55word") != std::string::npos, show);
        EXPECT_EQ(printed.out.find("(hidden; --show-secrets shows it)") != std::string::npos,
                  !show);
        const json report = json::parse(Cli(asJson).out);
        // The report lists menu.dat, setup.dat and smtp.dat in this order, so index 2 is smtp.dat;
        // the kind is checked first so that a change of order shows itself.
        const json& smtp = report["files"][2];
        EXPECT_EQ(smtp["kind"], "smtp.dat");
        // Both arms are wrapped in json because the conditional operator needs one common type; a
        // hidden password appears as null.
        EXPECT_EQ(smtp["settings"]["senderPassword"], show ? json("s3cret!") : json(nullptr));
        EXPECT_EQ(smtp["hiddenSecrets"].size(), show ? 0u : 2u);  // and the preset's password
    }
}

TEST_F(InspectTest, FilesOfAnotherModel) {
    GenerateExamples();
    // The files are undamaged, so these refusals come from the model alone: a byte that model 6
    // writes otherwise, no MMS settings for model 11, and for model 3 a different SMTP class.
    const CliRun kd = Cli({"inspect", "out/menu.dat", "--model", "6"});
    EXPECT_EQ(kd.exitCode, 1);
    EXPECT_NE(kd.out.find("problem: not written by model 6 (Quorvel KD2): byte 9 holds 00 where "
                          "it writes 01"),
              std::string::npos)
        << kd.out;
    const CliRun kj = Cli({"inspect", "out/setup.dat", "--model", "11"});
    EXPECT_EQ(kj.exitCode, 1);
    EXPECT_NE(kj.out.find("problem: model 11 (Quorvel KJ3) has no MMS settings"),
              std::string::npos);
    const CliRun ka = Cli({"inspect", "out/smtp.dat", "--model", "3"});
    EXPECT_EQ(ka.exitCode, 1);
    EXPECT_NE(ka.out.find("problem: not written by model 3 (Quorvel KA2)"), std::string::npos)
        << ka.out;
    const CliRun exported = Cli({"export", "out", "--model", "6"});
    EXPECT_EQ(exported.exitCode, 1);
    EXPECT_EQ(exported.out, "");

    // Without a model: the models that write exactly these bytes.
    const CliRun any = Cli({"inspect", "out/smtp.dat", "--json"});
    // Leaving out the model is no error as long as some model fits; the eight expected here are
    // the models of CQuorvelKBSmtp, as a refusal of generate lists them.
    EXPECT_EQ(any.exitCode, 0);
    EXPECT_EQ(json::parse(any.out)["files"][0]["fittingModels"],
              json({4, 7, 8, 10, 13, 15, 16, 17}));
}

// A menu.dat whose values each fit but that the editor's rules would change was not written
// by the editor: inspect calls it not sound and names the value, export refuses it, and
// generate refuses the same values in a profile with the same words.
TEST_F(InspectTest, ValuesTheEditorsRulesWouldChangeAreForeignToEveryCommand) {
    struct Case {
        int model;
        std::string modelText;
        // A plain function pointer, to which a lambda without captures converts. It must set the
        // same values as settings, or the commands would be compared on different input.
        void (*change)(CameraSettings&);
        std::string settings;  // the same values in a profile
        std::string value;     // how every command names the value
    };
    // The coordinates fail only in combination: 180 degrees is the last longitude, so 30 minutes
    // more go past it, and in the same way 15 seconds go past 90 degrees of latitude. The interval
    // of 0 fails with the unit "Min".
    const Case cases[] = {
        {8, "model 8 (Quorvel KF2)", [](CameraSettings& s) { s.intervalValue = 0; },
         "intervalValue = 0\n", "intervalValue: 0 is outside 1..60 with the unit \"Min\""},
        {11, "model 11 (Quorvel KJ3)",
         [](CameraSettings& s) {
             s.longitudeDegrees = 180;
             s.longitudeMinutes = 30;
         },
         "longitudeDegrees = 180\nlongitudeMinutes = 30\n",
         "longitudeMinutes: 30, but at 180 degrees the minutes and seconds must be 0"},
        {12, "model 12 (Quorvel KJ4)",
         [](CameraSettings& s) {
             s.latitudeDegrees = 90;
             s.latitudeSeconds = 15;
         },
         "latitudeDegrees = 90\nlatitudeSeconds = 15\n",
         "latitudeSeconds: 15, but at 90 degrees the minutes and seconds must be 0"},
    };
    CapturedClock clock;
    clock.year = 2014;
    clock.month = 5;
    clock.day = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        std::filesystem::remove_all(Work("card"));
        std::filesystem::create_directory(Work("card"));
        CameraSettings s = InitialSettings(c.model, u"9947");
        c.change(s);
        // The record is encoded directly, because generate refuses these values and so could not
        // produce the file that inspect and export are to judge.
        const RecordBlock record = EncodeMenuRecord(CameraEditorFor(c.model), s, clock, 2, 0);
        WriteBytes(Work("card") / "menu.dat", {record.begin(), record.end()});
        const std::string model = std::to_string(c.model);

        const CliRun inspected = Cli({"inspect", "card/menu.dat", "--model", model});
        EXPECT_EQ(inspected.exitCode, 1);
        EXPECT_NE(inspected.out.find("menu.dat, NOT SOUND"), std::string::npos) << inspected.out;
        EXPECT_NE(inspected.out.find("problem: not written by " + c.modelText + ": " + c.value),
                  std::string::npos)
            << inspected.out;
        const CliRun anyModel = Cli({"inspect", "card/menu.dat"});
        EXPECT_EQ(anyModel.exitCode, 1);
        EXPECT_NE(anyModel.out.find("problem: no model writes these bytes"), std::string::npos)
            << anyModel.out;
        EXPECT_NE(anyModel.out.find(c.value), std::string::npos) << anyModel.out;

        const CliRun exported = Cli({"export", "card", "--model", model, "--out", "card.toml"});
        EXPECT_EQ(exported.exitCode, 1);
        EXPECT_NE(exported.err.find(c.value), std::string::npos) << exported.err;
        EXPECT_FALSE(std::filesystem::exists(Work("card.toml")));

        const CliRun generated = Cli(
            {"generate", Profile("model = " + model + "\n[menu]\n" + c.settings), "--out", "out"});
        // Exit code 2 and not 1: in a profile the same value is an input error, reported with its
        // section in front.
        EXPECT_EQ(generated.exitCode, 2);
        EXPECT_NE(generated.err.find("[menu] " + c.value), std::string::npos) << generated.err;
    }
}

TEST_F(InspectTest, TheAddendAMessagingFileCarries) {
    GenerateExamples({"--smtp-addend", "0x1234"});
    const CliRun compiled = Cli({"inspect", "out/smtp.dat"});
    // Unless told otherwise inspect expects another addend, so this file is not sound here. The
    // check value is CRC plus addend in 16 bits, so the carried addend can still be named: it is
    // the stored value minus the CRC.
    EXPECT_EQ(compiled.exitCode, 1);
    EXPECT_NE(compiled.out.find("the file carries the addend 0x1234 (damaged, or written for "
                                "cameras that expect --smtp-addend 0x1234)"),
              std::string::npos)
        << compiled.out;
    // 4660 is 0x1234 in decimal; the option takes both forms.
    const CliRun given = Cli({"inspect", "out/smtp.dat", "--smtp-addend", "4660", "--json"});
    EXPECT_EQ(given.exitCode, 0) << given.out;
    EXPECT_EQ(json::parse(given.out)["files"][0]["checkValue"]["carriedAddend"], 0x1234);
}

TEST_F(InspectTest, TheFixedFactoryRecord) {
    const CliRun generated =
        Cli({"generate", Profile("model = 8\n[menu]\nfactory = true\n"), "--out", "out"});
    EXPECT_EQ(generated.exitCode, 0) << generated.err;
    EXPECT_EQ(generated.out, "Camera menu factory settings file has been generated: " +
                                 NativeSeparators("out/menu.dat\n"));
    const CliRun run = Cli({"inspect", "out", "--json"});
    EXPECT_EQ(run.exitCode, 0);
    const json file = json::parse(run.out)["files"][0];
    EXPECT_EQ(file["factoryRecord"], true);
    // These ten models share the factory record; model 1 is not among them, hence exit code 1 in
    // the run below.
    EXPECT_EQ(file["fittingModels"], json({2, 4, 6, 7, 8, 9, 10, 11, 12, 14}));
    EXPECT_EQ(Cli({"inspect", "out", "--model", "1"}).exitCode, 1);
}

TEST_F(InspectTest, PathsThatHoldNoCameraFile) {
    std::filesystem::create_directory(Work("empty"));
    // 100 bytes match neither 60 nor 720 and the name says nothing, so the kind stays open. The
    // 720 bytes of copy-of-setup would fit setup.dat and smtp.dat alike, and --kind has to decide.
    WriteText(Work("notes.bin"), std::string(100, 'x'));
    WriteText(Work("copy-of-setup"), std::string(720, 'x'));
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string message;
    };
    const Case cases[] = {
        {{"inspect", "missing.dat"}, 3, "missing.dat: No such file or directory"},
        {{"inspect", "empty"}, 3, "empty: holds no menu.dat, setup.dat or smtp.dat"},
        {{"inspect", "notes.bin"}, 2, "notes.bin: cannot tell the kind of file"},
#if !defined(_WIN32)  // Windows NUL is not seen as a file at all
        {{"inspect", "/dev/null", "--kind", "menu"}, 3, "/dev/null: not a regular file"},
#endif
        {{"export", "empty", "--model", "1"}, 3, "empty: holds no menu.dat, setup.dat or smtp.dat"},
        {{"inspect", "copy-of-setup", "--kind", "mms"}, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[1]);
        const CliRun run = Cli(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

TEST_F(InspectTest, ModelsAndCarriers) {
    const CliRun models = Cli({"models", "--json"});
    EXPECT_EQ(models.exitCode, 0);
    const json table = json::parse(models.out);
    // ASSERT, since the lines below index into the table. It counts from 0, so table[12] is model
    // 13 and table[10] is model 11, which has no MMS settings.
    ASSERT_EQ(table.size(), 17u);
    EXPECT_EQ(table[12], json({{"index", 13},
                               {"name", "Quorvel KJ2"},
                               {"editorTitle", "Quorvel KJ"},
                               {"camera", "CQuorvelCameraMenu"},
                               {"mms", "CQuorvelKBMMS"},
                               {"smtp", "CQuorvelKBSmtp"}}));
    EXPECT_EQ(table[10]["mms"], nullptr);

    // The country is typed in lower case and must still be found.
    const CliRun uk = Cli({"carriers", "united kingdom", "--json"});
    EXPECT_EQ(uk.exitCode, 0);
    const json country = json::parse(uk.out);
    EXPECT_EQ(country["slot"], 3);
    EXPECT_EQ(country["mms"].size(), 9u);
    EXPECT_EQ(country["gprs"].size(), 8u);
    // A number is taken as the slot. Slots and SMTP positions are two separate numberings: slot 41
    // is Cayman Islands, which has no SMTP position, while SMTP position 41 belongs to Israel.
    const json cayman = json::parse(Cli({"carriers", "41", "--json"}).out);
    EXPECT_EQ(cayman["name"], "Cayman Islands");
    EXPECT_EQ(cayman["smtpPosition"], nullptr);
    EXPECT_EQ(json::parse(Cli({"carriers", "Israel", "--json"}).out)["smtpPosition"], 41);
    EXPECT_EQ(json::parse(Cli({"carriers", "--json"}).out).size(), 43u);
    EXPECT_EQ(Cli({"carriers", "Atlantis"}).exitCode, 2);
}

TEST_F(InspectTest, CarriersMarkOperatorsWithoutAUsablePreset) {
    const json australia = json::parse(Cli({"carriers", "Australia", "--json"}).out);
    ASSERT_EQ(australia["mms"].size(), 6u);
    // Mic1 is the operator that generate refuses in Auto mode, so this flag and that refusal must
    // agree.
    EXPECT_EQ(australia["mms"][2]["name"], "Mic1");
    EXPECT_EQ(australia["mms"][2]["usable"], false);
    EXPECT_EQ(australia["mms"][0]["usable"], true);
    EXPECT_EQ(australia["gprs"][0]["usable"], true);
    // France / Free has no gateway but is usable: the MMS centre and the APN are there.
    const json france = json::parse(Cli({"carriers", "France", "--json"}).out);
    EXPECT_EQ(france["mms"][3]["gateway"], "");
    EXPECT_EQ(france["mms"][3]["usable"], true);

    const CliRun slovenia = Cli({"carriers", "Slovenia"});
    EXPECT_EQ(slovenia.exitCode, 0);
    const std::string mark = "  [no usable preset: use Manual mode]";
    EXPECT_NE(slovenia.out.find("  3 \"izimobil\": \"\", \"\", \"\"" + mark + "\n"),
              std::string::npos)
        << slovenia.out;
    EXPECT_NE(slovenia.out.find("  1 \"Izi Mobil\": \"\", \"\", \"\", \"\", \"\", \"\"" + mark),
              std::string::npos)
        << slovenia.out;
    // Izi Mobil (MMS) and izimobil (GPRS) are the only marked lines.
    std::size_t marks = 0;
    // The search goes on one character after each hit; starting again at the hit itself would find
    // the same mark without end.
    for (std::size_t at = slovenia.out.find(mark); at != std::string::npos;
         at = slovenia.out.find(mark, at + 1)) {
        ++marks;
    }
    // The exact count is needed because the two searches above would not notice a mark on a usable
    // operator.
    EXPECT_EQ(marks, 2u) << slovenia.out;
}

}  // namespace
}  // namespace quorvel::testing
