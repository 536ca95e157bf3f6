/*
 * Writes the message into its text field each time the box opens.
 */
#include "game/popups/AnkeEndPop.h"

#include "runtime/display/TextField.h"

namespace vorlo {

void AnkeEndPop::_open() {
  NoticePopUp::_open();
  textField("_in.main_text").setText(mainText.empty() ? "谢谢您的配合！" : mainText);
}

}  // namespace vorlo
