// Message box texts: each message in English and in Chinese.

#include <algorithm>
#include <iterator>

#include "common/messages.hpp"

namespace quorvel {
namespace {

struct MessageRow {
    Message message;
    std::u16string_view english;
    std::u16string_view chinese;
};

// clang-format off
constexpr MessageRow kRows[] = {
    // Camera editors
    {Message::CameraMenuGenerated,          u"Camera menu configuration file is generated",          u"相机菜单设置文件已经生成"},
    {Message::ConfigurationGenerated,       u"Configuration file is generated",                      u"相机菜单设置文件已经生成"},
    {Message::FactoryGeneratedLeadingBlank, u"Camera menu factory settings file has been generated", u" 相机菜单出厂设置文件已经生成"},
    {Message::FactoryGenerated,             u"Camera menu factory settings file has been generated", u"相机菜单出厂设置文件已经生成"},
    // MMS editors
    {Message::PhoneError01,            u"Phone No. Error(01)",                      u"手机号码错误(01)"},
    {Message::PhoneError01SetPhone1,   u"Phone No. Error(01)",                      u"请设置手机号码1"},
    {Message::PhoneError02,            u"Phone No. Error(02)",                      u"手机号码错误(02)"},
    {Message::PhoneError03,            u"Phone No. Error(03)",                      u"手机号码错误(03)"},
    {Message::OnlyNumbersAllowed,      u"Only numbers(+) are allowed phone number", u"手机号码只允许数字(+)"},
    {Message::RecheckPhone,            u"Please re-check the phone number is entered correctly",
                                       u"请重新检查手机号码是否输入正确"},
    {Message::PhoneEmailError0,        u"Phone & Email Error(0)",                   u"手机号码和Email错误(0)"},
    {Message::RecheckPhoneOrEmail,     u"Please re-check the phone number or email address is entered correctly",
                                       u"请重新检查手机号码或者email地址是否输入正确"},
    {Message::UrlError0,               u"URL Error(0)",                             u"彩信网址错误(0)"},
    {Message::ApnError0,               u"APN Error(0)",                             u"APN 错误(0)"},
    {Message::GatewayError0,           u"GateWay Error(0)",                         u"彩信网关错误(0)"},
    {Message::PortError0,              u"Port Error(0)",                            u"彩信端口错误(0)"},
    {Message::GatewayErrorDotKb,       u"GateWay Error(.)",                         u"网关错误(.)"},
    {Message::GatewayErrorDotGeneric,  u"GateWay Error(.)",                         u"彩信网关错误(.)"},
    {Message::MmsGenerated,            u"MMS configuration file (URL|APN|Gateway|Port ...) has been generated",
                                       u"MMS配置文件已生成"},
    {Message::PhoneNotDisplayed,       u"Phone number will not be displayed in the camera setup menu",
                                       u"手机号码将不能在相机设置菜单显示"},
    {Message::MmsPresetIncomplete,     u"No MMS settings (URL and APN) are known for this operator. Please choose Manual and enter the values",
                                       u"没有该运营商的彩信设置(网址和APN)。请选择手动并输入这些设置"},
    // MMS and SMTP editors
    {Message::EmailErrorAt,            u"Email Error(@)",                           u"Email 错误(@)"},
    {Message::EmailErrorDot,           u"Email Error(.)",                           u"Email 错误(.)"},
    // SMTP editors
    {Message::GprsApn,                 u"GPRS APN",                                 u"请输入GPRS APN"},
    {Message::SmtpServer,              u"Smtp Server",                              u"请输入Smtp Server地址"},
    {Message::Port,                    u"Port",                                     u"请设置端口"},
    {Message::PleaseInputEmail,        u"Please Input Email",                       u"请输入Email"},
    {Message::SenderEmailPassword,     u"Sender Email Password",                    u"请输入发送者邮箱密码"},
    {Message::PhoneNoError,            u"Phone No. Error",                          u"手机号码错误"},
    {Message::SmtpGenerated,           u"SMTP configuration file has been generated", u"SMTP配置文件已生成"},
    {Message::GprsPresetIncomplete,    u"No GPRS APN is known for this operator. Please choose Manual and enter the values",
                                       u"没有该运营商的GPRS APN。请选择手动并输入这些设置"},
    // Every editor
    {Message::OutputFolderMissing,     u"No output folder is given. Please choose a folder or type its full path.",
                                       u"未指定输出文件夹。请选择文件夹或输入其完整路径。"},
    {Message::ChoiceOutsideList,       u"A choice lies outside its list. Nothing was written.",
                                       u"有一项选择超出其列表范围。未生成文件。"},
    // Main window
    {Message::NoBrowser,               u"No web browser could be started. The latest updates are at:",
                                       u"无法启动网页浏览器。最新更新的网址："},
};
// clang-format on

}  // namespace

std::u16string_view MessageText(Message message, bool chinese) {
    const auto row = std::find_if(std::begin(kRows), std::end(kRows),
                                  [message](const MessageRow& r) { return r.message == message; });
    if (row == std::end(kRows)) return {};
    return chinese ? row->chinese : row->english;
}

}  // namespace quorvel
