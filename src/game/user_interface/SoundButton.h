#pragma once

namespace rt {
class Clip;
}

namespace vorlo {

class Main;

/// Makes a clip with the labels FRAME_ON and FRAME_OFF show the sound setting and switch it when tapped.
void setUpSoundButton(Main& main, rt::Clip& button);

}  // namespace vorlo
