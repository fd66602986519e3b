// inspect and export judge setup.dat and smtp.dat by the same reading as Read in the editors:
// any damage is damage, never another model's file; values no editor makes refuse the file,
// named; and what an editor writes reads back as written.

#include "catalogue/model_catalogue.hpp"
#include "cli_fixture.hpp"
#include "messaging/scrambled_record_file.hpp"
#include "mms/mms_records.hpp"
#include "run/program_configuration.hpp"
#include "smtp/smtp_records.hpp"

namespace quorvel::testing {
namespace {

const std::map<std::string, std::string> kPasswords = {
    {"QUORVEL_MMS_PASSWORD", "pa55word"},
    {"QUORVEL_SMTP_PASSWORD", "s3cret!"},
};

class MessagingVerdictsTest : public CliTest {
  protected:
    // The files of the examples (model 4, International numbers), and setup.dat with
    // Domestic numbers in "domestic".
    void GenerateFiles() {
        for (const char* example : {"mms.toml", "smtp.toml"}) {
            const CliRun run =
                Cli({"generate", ExampleFile(example).string(), "--out", "out"}, kPasswords);
            ASSERT_EQ(run.exitCode, 0) << run.err;
        }
        std::filesystem::create_directory(Work("domestic"));
        const CliRun run = Cli({"generate",
                                Profile("model = 4\n[mms]\nmode = \"Auto\"\nphone1 = "
                                        "\"13912345678\"\n"),
                                "--out", "domestic"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }

    // inspect, without and with the model, and export of a folder holding just this file.
    struct Verdicts {
        CliRun inspected;
        CliRun inspectedAsModel;
        CliRun exported;
    };
    Verdicts Judge(const std::string& name, const std::vector<std::uint8_t>& bytes, int model) {
        std::filesystem::remove_all(Work("card"));
        std::filesystem::create_directory(Work("card"));
        WriteBytes(Work("card") / name, bytes);
        const std::string path = (std::filesystem::path("card") / name).string();
        return {Cli({"inspect", path}), Cli({"inspect", path, "--model", std::to_string(model)}),
                Cli({"export", "card", "--model", std::to_string(model), "--show-secrets"})};
    }
};

TEST_F(MessagingVerdictsTest, AnyChangedByteIsDamageNeverAnotherModel) {
    GenerateFiles();
    struct Damage {
        const char* what;
        std::filesystem::path file;
        std::size_t at;
        std::uint8_t flip;
    };
    const Damage damages[] = {
        {"setup.dat: the phone-number format", Out() / "setup.dat", 7, 0x01},
        {"setup.dat: the phone-number format turned Domestic", Out() / "setup.dat", 7, 0x10},
        {"setup.dat: a digit of phone1", Out() / "setup.dat", 305, 0x10},
        {"setup.dat: padding of the MMS centre", Out() / "setup.dat", 100, 0x04},
        {"Domestic setup.dat: the phone-number format", Work("domestic") / "setup.dat", 7, 0x01},
        {"Domestic setup.dat: the Auto flag", Work("domestic") / "setup.dat", 55, 0x02},
        {"smtp.dat: padding of the APN", Out() / "smtp.dat", 100, 0x01},
        {"smtp.dat: the SMTP server", Out() / "smtp.dat", 240, 0x02},
        {"smtp.dat: the Auto flag", Out() / "smtp.dat", 55, 0x02},
        {"smtp.dat: the check value", Out() / "smtp.dat", 717, 0x80},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        std::vector<std::uint8_t> bytes = ReadBytes(d.file);
        bytes[d.at] ^= d.flip;
        const Verdicts v = Judge(d.file.filename().string(), bytes, 4);
        for (const CliRun* run : {&v.inspected, &v.inspectedAsModel}) {
            EXPECT_EQ(run->exitCode, 1);
            EXPECT_NE(run->out.find("problem: check value mismatch"), std::string::npos)
                << run->out;
            for (const char* other : {"not written by", "no model writes", "editor writes"}) {
                EXPECT_EQ(run->out.find(other), std::string::npos) << run->out;
            }
        }
        EXPECT_EQ(v.exported.exitCode, 1);
        EXPECT_NE(v.exported.err.find("check value mismatch"), std::string::npos) << v.exported.err;
        EXPECT_EQ(v.exported.out, "");
    }
}

// Containers and check values are sound, and each model writes exactly these records for the
// values read; but the editors never let a user make them.
TEST_F(MessagingVerdictsTest, ValuesNoEditorMakesRefuseTheFileByName) {
    SmtpSettings smtp;
    smtp.mode = MessagingMode::Manual;
    smtp.apn = u"internet";
    smtp.smtpServer = u"mail.example.net";
    smtp.smtpPort = u"25";
    smtp.senderEmail = u"trail@example.net";
    smtp.senderPassword = u"pw";
    smtp.recipientEmail = u"owner@example.com";
    smtp.picturesPerDay = 253;  // stored as 25 and 3
    const auto smtpRecords = BuildSmtpRecords(smtp, SmtpEditorClass::CQuorvelKBSmtp, 2).value();

    MmsSettings mms;
    mms.mode = MessagingMode::Manual;
    mms.sendPosition = 2;  // SMS only on model 2: phone1 may stay empty
    mms.phone2 = u"13912345678";
    const auto mmsRecords = BuildMmsRecords(mms, MmsVariant::Kb, 2, 2, 0);
    ASSERT_TRUE(mmsRecords);

    struct Foreign {
        const char* name;
        std::vector<std::uint8_t> bytes;
        int model;
        std::string named;
    };
    const Foreign cases[] = {
        {"smtp.dat", BuildScrambledFile(smtpRecords, true, kDefaultSmtpAddend), 4,
         "maxImagesPerDay 253 is outside 0..99"},
        {"setup.dat", BuildScrambledFile(mmsRecords.value(), false, 0), 2,
         "phone2 \"13912345678\" is set without phone1 or email of 5 or more characters"},
    };
    for (const Foreign& c : cases) {
        SCOPED_TRACE(c.name);
        const Verdicts v = Judge(c.name, c.bytes, c.model);
        EXPECT_EQ(v.inspected.exitCode, 1);
        EXPECT_NE(v.inspected.out.find("problem: no model writes these records"), std::string::npos)
            << v.inspected.out;
        EXPECT_EQ(v.inspectedAsModel.exitCode, 1);
        const std::string asModel = "problem: not written by model " + std::to_string(c.model);
        EXPECT_NE(v.inspectedAsModel.out.find(asModel), std::string::npos)
            << v.inspectedAsModel.out;
        EXPECT_NE(v.inspectedAsModel.out.find(c.named), std::string::npos)
            << v.inspectedAsModel.out;
        EXPECT_EQ(v.exported.exitCode, 1);
        EXPECT_NE(v.exported.err.find(c.named), std::string::npos) << v.exported.err;
    }
}

// Manual mode, then SMS only: the editor keeps the connection settings and the e-mail address
// in locked fields and writes them. Such a file is sound, and export and generate give it back.
TEST_F(MessagingVerdictsTest, ValuesKeptInLockedFieldsReadAndWriteBack) {
    MmsSettings mms;
    mms.mode = MessagingMode::Manual;
    mms.sendPosition = 2;
    mms.url = u"http://mms.example/x";
    mms.apn = u"mmsapn";
    mms.gateway = u"10.1.2.3";
    mms.port = u"8080";
    mms.account = u"user7";
    mms.password = u"pa55";
    mms.phone1 = u"017012345678";
    mms.email = u"cam@example.org";
    const auto built = BuildMmsRecords(mms, MmsVariant::Kb, 2, 2, 0);
    ASSERT_TRUE(built);
    const std::vector<std::uint8_t> bytes = BuildScrambledFile(built.value(), false, 0);

    const Verdicts v = Judge("setup.dat", bytes, 2);
    EXPECT_EQ(v.inspectedAsModel.exitCode, 0) << v.inspectedAsModel.out;
    EXPECT_NE(v.inspectedAsModel.out.find("setup.dat, sound"), std::string::npos);
    ASSERT_EQ(v.exported.exitCode, 0) << v.exported.err;
    WriteText(Work("exported.toml"), v.exported.out);
    const CliRun generated = Cli({"generate", "exported.toml", "--out", "out"});
    ASSERT_EQ(generated.exitCode, 0) << generated.err;
    EXPECT_EQ(OutBytes("setup.dat"), bytes);
}

}  // namespace
}  // namespace quorvel::testing
