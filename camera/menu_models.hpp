#pragma once
// Which camera models write a menu.dat: the record read as each model writes it.

#include <cstdint>
#include <span>
#include <vector>

#include "camera/menu_record_reader.hpp"

namespace quorvel {

// The record read as one model writes it.
struct ModelReading {
    int model;
    MenuReading reading;
    bool Fits() const { return static_cast<bool>(reading); }
};

// The bytes read as each of the models 1..17 writes them, in model order.
std::vector<ModelReading> ReadAsEveryModel(std::span<const std::uint8_t> bytes);

// The models whose factory file is the fixed factory record (which carries no settings).
std::vector<int> FactoryRecordModels();

// The models that write exactly these bytes, in model order: for the fixed factory record the
// models that write it, otherwise those that read a sound record with values their editor
// keeps. Empty for damaged bytes or a record no model writes.
std::vector<int> ModelsWritingMenu(std::span<const std::uint8_t> bytes);

// The other models that write these bytes too but whose editors show them as other values
// than the model's editor does. The file carries no model, so it may have been written for one
// of them. Empty when the model's editor does not read the bytes.
std::vector<int> OtherModelsReadingMenu(std::span<const std::uint8_t> bytes, int model);

}  // namespace quorvel
