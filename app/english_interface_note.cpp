/*
 * Holds the note as one literal in both languages; the returned view stays valid for the whole
 * run.
 */
#include "app/english_interface_note.hpp"

namespace quorvel {

std::u16string_view EnglishInterfaceNote() {
    return u"The interface stays in English: Chinese texts are shown only when the system "
           u"itself runs in Chinese. The files still set the camera to Chinese.\n\n"
           u"界面保持英文：只有系统本身以中文运行时才显示中文文字。生成的文件仍将相机设为中文。";
}

}  // namespace quorvel
