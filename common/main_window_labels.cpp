// Labels of the main window, one text per language (zh = 1 ... ru = 15).

#include "common/label_rows.hpp"

namespace quorvel {
namespace {

// clang-format off
constexpr LabelRow kRows[] = {
    {Label::SelectLanguage, {
        u"选择语言",         // zh
        u"Select Language",  // en
        u"Select Language",  // de
        u"Select Language",  // fi
        u"Select Language",  // it
        u"Select Language",  // fr
        u"Select Language",  // hu
        u"Select Language",  // sl
        u"Zvolit Jazyk",     // cs
        u"Select Language",  // ja
        u"Select Language",  // lt
        u"Wybierz język",    // pl
        u"dil seç",          // tr
        u"Выбор языка",      // uk
        u"выберете",         // ru
    }},
    {Label::CameraModel, {
        u"机器型号",          // zh
        u"Camera Model",      // en
        u"Camera Model",      // de
        u"Camera Model",      // fi
        u"Camera Model",      // it
        u"Camera Model",      // fr
        u"Camera Model",      // hu
        u"Model Kamera",      // sl
        u"Fotopast Model",    // cs
        u"Camera Model",      // ja
        u"Camera Model",      // lt
        u"Model urządzenia",  // pl
        u"kamera modeli",     // tr
        u"Модель камеры",     // uk
        u"Фотоловушка",       // ru
    }},
    {Label::CameraSetup, {
        u"相机设置",             // zh
        u"Camera Setup",         // en
        u"Kamera Installation",  // de
        u"Kamera-asetukset",     // fi
        u"Camera Setup",         // it
        u"Reglage Camera",       // fr
        u"Kamera beallita",      // hu
        u"Nast. kamere",         // sl
        u"Nastaveni",            // cs
        u"本体設定",             // ja
        u"Kameros nustat.",      // lt
        u"Ustawienia Kamera",    // pl
        u"kamera kurulumu",      // tr
        u"Устан. Камеры",        // uk
        u"Настройки",            // ru
    }},
    {Label::MmsSetup, {
        u"彩信设置",          // zh
        u"MMS Setup",         // en
        u"MMS Installation",  // de
        u"MMS valikot",       // fi
        u"impost. MMS",       // it
        u"Reglage MMS",       // fr
        u"MMS beol.",         // hu
        u"MMS nastavitve",    // sl
        u"Nastaveni MMS",     // cs
        u"MMS設定",           // ja
        u"MMS nustat.",       // lt
        u"Ustawienia MMS",    // pl
        u"MMS kurulum",       // tr
        u"Настройка MMS",     // uk
        u"MMS настр.",        // ru
    }},
    {Label::SmtpSetup, {
        u"SMTP设置",         // zh
        u"Smtp Setup",       // en
        u"Smtp Setup",       // de
        u"Smtp Setup",       // fi
        u"Smtp Setup",       // it
        u"Smtp Setup",       // fr
        u"Smtp Setup",       // hu
        u"SMTP nastavitve",  // sl
        u"Nastaveni Smtp",   // cs
        u"Smtp設定",         // ja
        u"Smtp nustat.",     // lt
        u"Ustawienia SMTP",  // pl
        u"Smtp kurulum",     // tr
        u"Настройка SMTP",   // uk
        u"SMTP настр.",      // ru
    }},
    {Label::ClickForUpdates, {
        u"获取最新版本程序更新",                                  // zh
        u"Click here to get the latest updates",                  // en
        u"Zum Aktualisieren drücken",                             // de
        u"paina tasta saadaksesi uusimmat paivitykset",           // fi
        u"Premere per aggiornare",                                // it
        u"Appuyez sur pour mettre à jour",                        // fr
        u"Stisknete pro update",                                  // hu
        u"Klikni za najnovejse posodobitve",                      // sl
        u"Stisknete pro update",                                  // cs
        u"押して更新します",                                      // ja
        u"Paspauskite, jei norite atnaujinti",                    // lt
        u"Naciśnij, aby zaktualizować",                           // pl
        u"En son güncelleştirmeleri almak için burayı tıklayın",  // tr
        u"Натисніть, щоб оновити",                                // uk
        u"Нажмите для обновления",                                // ru
    }},
};
// clang-format on

}  // namespace

std::span<const LabelRow> MainWindowLabelRows() {
    return kRows;
}

}  // namespace quorvel
