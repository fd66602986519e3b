#include "ui/templates/dialog_templates.hpp"

#include <vector>

#include "ui/templates/template_list.hpp"

namespace quorvel {

namespace {

using TemplateFunction = const DialogTemplate& (*)();

constexpr TemplateFunction kTemplates[] = {
    AboutBoxTemplate, MainWindowTemplate, CameraMenuTemplate, KbMenuTemplate,
    KdMenuTemplate,   KfMenuTemplate,     KjMenuTemplate,     KlMenuTemplate,
    MmsTemplate,      KbMmsTemplate,      KaSmtpTemplate,     KbSmtpTemplate,
};

}  // namespace

const DialogTemplate& TemplateFor(int templateNumber) {
    for (const TemplateFunction layout : kTemplates) {
        if (layout().number == templateNumber) return layout();
    }
    static const DialogTemplate kEmpty;
    return kEmpty;
}

std::span<const int> TemplateNumbers() {
    static const std::vector<int> numbers = [] {
        std::vector<int> all;
        for (const TemplateFunction layout : kTemplates) all.push_back(layout().number);
        return all;
    }();
    return numbers;
}

}  // namespace quorvel
