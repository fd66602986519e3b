#include "camera/menu_models.hpp"

#include <algorithm>

#include "camera/camera_editor_variants.hpp"
#include "camera/menu_record.hpp"
#include "catalogue/model_catalogue.hpp"
#include "common/record.hpp"

namespace quorvel {

std::vector<ModelReading> ReadAsEveryModel(std::span<const std::uint8_t> bytes) {
    std::vector<ModelReading> all;
    for (int model = 1; model <= kModelCount; ++model) {
        all.push_back({model, DecodeMenuRecord(CameraEditorFor(model), model, bytes)});
    }
    return all;
}

std::vector<int> FactoryRecordModels() {
    std::vector<int> models;
    for (int model = 1; model <= kModelCount; ++model) {
        if (VariantOf(CameraEditorFor(model)).fixedFactoryRecord) models.push_back(model);
    }
    return models;
}

std::vector<int> ModelsWritingMenu(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != kRecordSize) return {};
    const RecordBlock factory = FixedFactoryRecord();
    if (std::equal(bytes.begin(), bytes.end(), factory.begin(), factory.end())) {
        return FactoryRecordModels();
    }
    std::vector<int> models;
    for (const ModelReading& read : ReadAsEveryModel(bytes)) {
        if (read.Fits()) models.push_back(read.model);
    }
    return models;
}

// Models of one class that read the same settings differ only in their size lists, which
// follow what each camera can take; they are not named.
std::vector<int> OtherModelsReadingMenu(std::span<const std::uint8_t> bytes, int model) {
    const std::vector<ModelReading> all = ReadAsEveryModel(bytes);
    const auto own = std::find_if(all.begin(), all.end(),
                                  [model](const ModelReading& r) { return r.model == model; });
    std::vector<int> others;
    for (const ModelReading& read : all) {
        if (read.model == model || !read.Fits()) continue;
        const bool sameEditor = own != all.end() && own->Fits() &&
                                CameraEditorFor(read.model) == CameraEditorFor(model) &&
                                read.reading.settings == own->reading.settings;
        if (!sameEditor) others.push_back(read.model);
    }
    return others;
}

}  // namespace quorvel
