// What the main window says a card holds: the camera files in its root whatever the case of
// their names, and the models that write its menu.dat.
#include "app/card_contents.hpp"

#include <gtest/gtest.h>

#include "camera/camera_options.hpp"
#include "camera/menu_record.hpp"
#include "catalogue/model_catalogue.hpp"
#include "common/labels.hpp"
#include "support/fakes.hpp"

namespace quorvel {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;

std::vector<std::uint8_t> Bytes(const RecordBlock& record) {
    return {record.begin(), record.end()};
}

// The menu.dat a model's editor writes with the settings it opens with.
std::vector<std::uint8_t> MenuOf(int model) {
    CapturedClock clock;
    clock.year = 2024;
    clock.month = 5;
    clock.day = 6;
    clock.hour = 7;
    return Bytes(
        EncodeMenuRecord(CameraEditorFor(model), InitialSettings(model, u"9947"), clock, 2, 0));
}

RemovableVolume Card(const TempFolder& folder, std::u16string label = u"CAM1") {
    return {folder.path(), u"E:", std::move(label), 7945689497, u"FAT32"};
}

// The cameras write "MENU.DAT"; a KL's own file is read as the KL's, and only its.
TEST(CardContents, AnUpperCaseMenuDatIsShownWithTheModelThatWroteIt) {
    TempFolder folder;
    WriteBytes(folder.path() / "MENU.DAT", MenuOf(14));
    WriteBytes(folder.path() / "Setup.Dat", {1, 2, 3});
    WriteBytes(folder.path() / "notes.txt", {1});

    const CardContents card = InspectCard(Card(folder));
    EXPECT_EQ(card.files, (std::vector<CardFileKind>{CardFileKind::Menu, CardFileKind::Mms}));
    EXPECT_EQ(card.menuModels, std::vector<int>{14});
    EXPECT_EQ(CardEntry(card, Language::English),
              u"CAM1 (E:) · 7.4 GB · FAT32\nmenu.dat (Quorvel KL), setup.dat");
}

TEST(CardContents, WhatEachCardSays) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files;
        std::u16string label;
        Language language;
        std::u16string entry;
    };
    std::vector<std::uint8_t> damaged = MenuOf(14);
    damaged[3] ^= 0x01;  // the CRC no longer fits
    const Case cases[] = {
        {"no camera file: the first line only",
         {{"DCIM.TXT", {1}}},
         u"CAM1",
         Language::English,
         u"CAM1 (E:) · 7.4 GB · FAT32"},
        {"no label", {}, u"", Language::English, u"Removable disk (E:) · 7.4 GB · FAT32"},
        {"damaged menu.dat",
         {{"menu.dat", damaged}, {"SMTP.DAT", {0}}},
         u"CAM1",
         Language::English,
         u"CAM1 (E:) · 7.4 GB · FAT32\nmenu.dat (unknown model), smtp.dat"},
        {"not a record at all",
         {{"menu.dat", {1, 2, 3}}},
         u"CAM1",
         Language::French,
         u"CAM1 (E:) · 7,4 Go · FAT32\nmenu.dat (modèle inconnu)"},
        // The factory record is written by ten models; the list is narrow, so it goes on
        // over further lines, broken after a comma.
        {"fixed factory record",
         {{"Menu.dat", Bytes(FixedFactoryRecord())}, {"setup.dat", {0}}, {"smtp.dat", {0}}},
         u"CAM1",
         Language::English,
         u"CAM1 (E:) · 7.4 GB · FAT32\n"
         u"menu.dat (Quorvel KB1, KB2, KD2, KE2, KF2,\n"
         u"KG2, KH2, KJ3, KJ4, KL), setup.dat, smtp.dat"},
        {"German size", {}, u"CAM1", Language::German, u"CAM1 (E:) · 7,4 GB · FAT32"},
        {"Chinese", {}, u"", Language::Chinese, u"可移动磁盘 (E:) · 7.4 GB · FAT32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        for (const auto& [name, bytes] : c.files) WriteBytes(folder.path() / name, bytes);
        EXPECT_EQ(CardEntry(InspectCard(Card(folder, c.label)), c.language), c.entry);
    }
}

// Card folders on a case-sensitive file system may hold "menu.dat" and "MENU.DAT": the card
// holds a menu.dat once.
TEST(CardContents, EachKindOfFileCountsOnce) {
    TempFolder folder;
    WriteBytes(folder.path() / "menu.dat", MenuOf(14));
    WriteBytes(folder.path() / "MENU.DAT", MenuOf(14));
    const CardContents card = InspectCard(Card(folder));
    EXPECT_EQ(card.files, std::vector<CardFileKind>{CardFileKind::Menu});
}

// Linux mounts a card at a folder named after its label: the folder says both.
TEST(CardContents, AMountPointNamedAfterTheLabelStandsForBoth) {
    const auto entry = [](std::u16string place, std::u16string label) {
        return CardEntry(InspectCard({std::filesystem::path("/no/such/card"), std::move(place),
                                      std::move(label)}),
                         Language::English);
    };
    EXPECT_EQ(entry(u"/media/ann/CAM1", u"CAM1"), u"/media/ann/CAM1");
    EXPECT_EQ(entry(u"/media/ann/XCAM1", u"CAM1"), u"CAM1 (/media/ann/XCAM1)");
    EXPECT_EQ(entry(u"CAM1", u"CAM1"), u"CAM1 (CAM1)");
}

TEST(CardContents, AVolumeThatIsGoneHoldsNothing) {
    RemovableVolume gone{std::filesystem::path("/no/such/card"), u"/no/such/card", u"CARD"};
    const CardContents card = InspectCard(gone);
    EXPECT_TRUE(card.files.empty());
    EXPECT_EQ(CardEntry(card, Language::English), u"CARD (/no/such/card)");
}

TEST(CardContents, EveryVolumeListedIsInspectedInItsOrder) {
    TempFolder first;
    TempFolder second;
    WriteBytes(second.path() / "smtp.dat", {0});
    testing::ListedVolumes volumes;
    volumes.volumes = {Card(first, u"A"), Card(second, u"B")};
    const std::vector<CardContents> cards = InspectCards(volumes);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].volume.label, u"A");
    EXPECT_TRUE(cards[0].files.empty());
    EXPECT_EQ(cards[1].files, std::vector<CardFileKind>{CardFileKind::Smtp});
}

TEST(CardContents, SizesInBinaryUnitsWithTheLanguagesDecimalPoint) {
    struct Case {
        std::uint64_t bytes;
        Language language;
        std::u16string text;
    };
    const Case cases[] = {
        {0, Language::English, u""},      // unknown: left out
        {1, Language::English, u"1 MB"},  // never "0 MB"
        {512 * (kGiB >> 10), Language::English, u"512 MB"},
        {kGiB - 1, Language::English, u"1.0 GB"},  // rounds to 1024 MB
        {kGiB, Language::English, u"1.0 GB"},
        {kGiB * 59 / 10 + kGiB / 100, Language::Finnish, u"5,9 Gt"},
        {kGiB * 15 / 10, Language::Ukrainian, u"1,5 ГБ"},
        {kGiB * 100, Language::English, u"100 GB"},  // from 100 GB on, whole numbers
        {kGiB * 1907, Language::Chinese, u"1907 GB"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SizeText(c.bytes, c.language), c.text) << c.bytes;
    }
}

}  // namespace
}  // namespace quorvel
