/*
 * Finds which camera files a mounted card holds and words the card's entry for a list. InspectCard
 * gathers the facts from the volume's root, reading menu.dat to learn the models that write it;
 * CardEntry later formats them without touching the card again. The two halves share only the
 * CardContents value, so an entry can be made long after the look.
 */
#include "app/card_contents.hpp"

#include <algorithm>

#include "camera/menu_models.hpp"
#include "catalogue/model_catalogue.hpp"
#include "common/card_labels.hpp"

namespace quorvel {

namespace {

// Widens byte by byte without decoding, which is right for ASCII only; the callers pass digits
// from to_string.
std::u16string Ascii(const std::string& text) {
    return std::u16string(text.begin(), text.end());
}

// A file that cannot be read gives the same empty list as one that no model writes, so both are
// shown as an unknown model.
std::vector<int> MenuModelsOf(const CardFile& file) {
    const auto read = ReadSmallFile(file.path);
    return read ? ModelsWritingMenu(read.value()) : std::vector<int>{};
}

// A mount point named after the label ("/media/ann/CAM1") says both.
bool PlaceNamesLabel(const RemovableVolume& volume) {
    // The label must be a whole last path part: CAM1 matches /media/ann/CAM1 but not
    // /media/ann/XCAM1. The size comparison has to come before the index, which would wrap below
    // zero if place and label were equal.
    const std::u16string_view place = volume.place;
    return !volume.label.empty() && place.ends_with(volume.label) &&
           place.size() > volume.label.size() &&
           place[place.size() - volume.label.size() - 1] == u'/';
}

std::u16string FirstLine(const RemovableVolume& volume, Language language) {
    std::u16string line;
    if (PlaceNamesLabel(volume)) {
        line = volume.place;
    } else {
        line = volume.label.empty()
                   ? std::u16string(CardLabelText(CardLabel::RemovableDisk, language))
                   : volume.label;
        if (!volume.place.empty()) line += u" (" + volume.place + u")";
    }
    if (const std::u16string size = SizeText(volume.size, language); !size.empty()) {
        line += u" · " + size;
    }
    if (!volume.fileSystem.empty()) line += u" · " + volume.fileSystem;
    return line;
}

std::u16string FilesLine(const CardContents& card, Language language) {
    std::u16string line;
    for (CardFileKind kind : card.files) {
        if (!line.empty()) line += u", ";
        line += CardFileName(kind);
        if (kind != CardFileKind::Menu) continue;
        line += u" (";
        line += card.menuModels.empty()
                    ? std::u16string(CardLabelText(CardLabel::UnknownModel, language))
                    : ModelNamesText(card.menuModels);
        line += u")";
    }
    return line;
}

// The list is narrow: a long line goes on over further lines, broken after a comma.
std::u16string Wrapped(const std::u16string& line) {
    // Takes the line piece by piece, each up to and including its comma. For "menu.dat (Quorvel
    // KF2, KF3), setup.dat, smtp.dat" the text has 40 characters before the last piece; its 8 make
    // 48, over 44, so smtp.dat starts a second line.
    std::u16string text;
    std::size_t lineStart = 0;
    std::size_t pieceStart = 0;
    while (pieceStart < line.size()) {
        std::size_t pieceEnd = line.find(u", ", pieceStart);
        pieceEnd = pieceEnd == std::u16string::npos ? line.size() : pieceEnd + 1;
        const std::size_t lineLength = text.size() - lineStart + (pieceEnd - pieceStart);
        // The first condition keeps a piece that is too long by itself whole on its line, and
        // keeps back() from being called on an empty text.
        if (text.size() > lineStart && lineLength > kCardEntryLineLength) {
            text.back() = u'\n';  // the blank after the comma
            lineStart = text.size();
        }
        text.append(line, pieceStart, pieceEnd - pieceStart);
        if (pieceEnd < line.size()) text += u' ';
        pieceStart = pieceEnd + 1;
    }
    return text;
}

}  // namespace

bool CardContents::Holds(CardFileKind kind) const {
    return std::find(files.begin(), files.end(), kind) != files.end();
}

// If the root cannot be listed, the card keeps its volume alone and looks like one without camera
// files.
CardContents InspectCard(const RemovableVolume& volume) {
    CardContents card{volume};
    const auto listing = FindCardFiles(volume.root);
    if (!listing) return card;
    for (const CardFile& file : listing.value()) {
        if (card.Holds(file.kind)) continue;  // "MENU.DAT" and "menu.dat": the first one
        card.files.push_back(file.kind);
        if (file.kind == CardFileKind::Menu) card.menuModels = MenuModelsOf(file);
    }
    return card;
}

std::vector<CardContents> InspectCards(const RemovableVolumes& volumes) {
    std::vector<CardContents> cards;
    for (const RemovableVolume& volume : volumes.Mounted()) cards.push_back(InspectCard(volume));
    return cards;
}

std::u16string CardEntry(const CardContents& card, Language language) {
    std::u16string entry = FirstLine(card.volume, language);
    if (const std::u16string files = FilesLine(card, language); !files.empty()) {
        entry += u"\n" + Wrapped(files);
    }
    return entry;
}

std::u16string SizeText(std::uint64_t bytes, Language language) {
    constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;
    constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;
    if (bytes == 0) return {};
    // Rounded to the nearest unit, but at least 1, so that a tiny volume is not shown as 0.
    const std::uint64_t megabytes = std::max<std::uint64_t>(1, (bytes + kMiB / 2) / kMiB);
    // Tests the rounded number: 1023.5 MiB rounds to 1024, so it goes on to the gigabytes and
    // shows 1.0 rather than 1024 MB.
    if (megabytes < 1024) {
        return Ascii(std::to_string(megabytes)) + u" " +
               std::u16string(CardLabelText(CardLabel::Megabytes, language));
    }
    // Tenths, rounded: 7.4 GB for an 8 GB card.
    const std::uint64_t tenths = (bytes * 10 + kGiB / 2) / kGiB;
    std::u16string text = Ascii(std::to_string(tenths / 10));
    // 4,000,000,000 bytes give 37 tenths, shown as 3.7. From 1000 tenths on the decimal is
    // dropped: 1192 shows as 119.
    if (tenths < 1000) {
        text += CardLabelText(CardLabel::DecimalPoint, language);
        text += Ascii(std::to_string(tenths % 10));
    }
    return text + u" " + std::u16string(CardLabelText(CardLabel::Gigabytes, language));
}

}  // namespace quorvel
