#pragma once
// What a mounted card holds: which camera files are in its root, and the camera models that
// write its menu.dat.

#include <string>
#include <vector>

#include "common/language.hpp"
#include "common/services/removable_volumes.hpp"
#include "inspection/card_files.hpp"

namespace quorvel {

struct CardContents {
    RemovableVolume volume;
    std::vector<CardFileKind> files;  // in kind order, each at most once
    std::vector<int> menuModels;      // the models that write its menu.dat; empty if none does

    bool Holds(CardFileKind kind) const;
    friend bool operator==(const CardContents&, const CardContents&) = default;
};

CardContents InspectCard(const RemovableVolume& volume);
// Every mounted volume, as the service lists them.
std::vector<CardContents> InspectCards(const RemovableVolumes& volumes);

// The card entry of a list, in an interface language 1..15:
//   "CAM1 (E:) · 7.4 GB · FAT32"
//   "menu.dat (Quorvel KF2, KF3), setup.dat"
// A mount point that ends in the label stands for both ("/media/ann/CAM1 · 7.4 GB · FAT").
// A card without camera files has the first line only; the files line goes on over further
// lines after a comma where it would be longer than kCardEntryLineLength.
inline constexpr std::size_t kCardEntryLineLength = 44;
std::u16string CardEntry(const CardContents& card, Language language);

// "7.4 GB", "512 MB" (binary units, as the systems show sizes); empty for 0.
std::u16string SizeText(std::uint64_t bytes, Language language);

}  // namespace quorvel
