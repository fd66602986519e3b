#include "camera/menu_models.hpp"

#include <algorithm>

#include "camera/camera_editor_variants.hpp"
#include "camera/camera_fields.hpp"
#include "camera/camera_options.hpp"
#include "camera/menu_record.hpp"
#include "catalogue/model_catalogue.hpp"
#include "common/fields_shown_alike.hpp"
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

// Choices are compared by their codes: the Image Size and Video Size lists differ from model to
// model within a class and follow what each camera can take, so an editor of the same class
// that reads the same codes shows the file alike.
std::vector<int> OtherModelsReadingMenu(std::span<const std::uint8_t> bytes, int model) {
    const std::vector<ModelReading> all = ReadAsEveryModel(bytes);
    const auto own = std::find_if(all.begin(), all.end(),
                                  [model](const ModelReading& r) { return r.model == model; });
    if (own == all.end() || !own->Fits()) return {};
    auto readingOf = [](const ModelReading& r, const std::vector<CameraFieldDescription>& fields) {
        // A record fills what it carries into the settings the model's editor opens with.
        return EditorReading<CameraSettings>{&fields, r.reading.settings,
                                             InitialSettings(r.model, u"")};
    };
    const std::vector<CameraFieldDescription> ownFields = MenuFileFieldsOf(model);
    std::vector<int> others;
    for (const ModelReading& read : all) {
        if (read.model == model || !read.Fits()) continue;
        const std::vector<CameraFieldDescription> fields = MenuFileFieldsOf(read.model);
        if (!ShowAlike(readingOf(*own, ownFields), readingOf(read, fields),
                       ChoiceComparison::ByCode)) {
            others.push_back(read.model);
        }
    }
    return others;
}

}  // namespace quorvel
