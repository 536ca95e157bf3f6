/*
 * Holds the fixed Japanese wording of the prompt: title, warning about the lost reward and two
 * button labels.
 */
#include "game/lib/DialogText.h"

namespace vorlo {

const std::string_view DialogText::title = "動画を停止しますか？";
const std::string_view DialogText::message =
    "動画を最後まで見ずに停止すると、報酬がもらえないことがあります。よろしいですか？";
const std::string_view DialogText::continueButton = "視聴を続ける";
const std::string_view DialogText::stopButton = "停止する";

}  // namespace vorlo
