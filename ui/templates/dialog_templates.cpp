#include "ui/templates/dialog_templates.hpp"

#include "ui/templates/template_list.hpp"

namespace quorvel {

namespace {

struct TemplateEntry {
    int number;
    const DialogTemplate& (*layout)();
};

constexpr TemplateEntry kTemplates[] = {
    {100, AboutBoxTemplate}, {102, MainWindowTemplate}, {129, CameraMenuTemplate},
    {140, KbMenuTemplate},   {148, KdMenuTemplate},     {157, KfMenuTemplate},
    {149, KjMenuTemplate},   {163, KlMenuTemplate},     {130, MmsTemplate},
    {142, KbMmsTemplate},    {147, KaSmtpTemplate},     {143, KbSmtpTemplate},
};

constexpr int kNumbers[] = {100, 102, 129, 140, 148, 157, 149, 163, 130, 142, 147, 143};

}  // namespace

const DialogTemplate& TemplateFor(int templateNumber) {
    for (const TemplateEntry& entry : kTemplates) {
        if (entry.number == templateNumber) return entry.layout();
    }
    static const DialogTemplate kEmpty;
    return kEmpty;
}

std::span<const int> TemplateNumbers() {
    return kNumbers;
}

}  // namespace quorvel
