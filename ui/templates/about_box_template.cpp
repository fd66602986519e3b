// CAboutDlg, dialog template 100: the about box.

#include "app/about_box_model.hpp"
#include "ui/templates/template_list.hpp"

namespace quorvel {

const DialogTemplate& AboutBoxTemplate() {
    // clang-format off
    static const DialogTemplate layout{
        .number = kAboutBoxTemplate, .width = 210, .height = 48,
        .places = {
            // id               x    y    w    h
            {kAboutYearLine,   { 10,  10, 140,  10}},  // program, version and year
            {kAboutWebAddress, { 10,  24, 140,  10}},  // the maker's web address
            {kIdOk,            {158,   8,  44,  14}},  // OK
        },
    };
    // clang-format on
    return layout;
}

}  // namespace quorvel
