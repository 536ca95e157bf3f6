#pragma once

#include "runtime/draw/Picture.h"

namespace platform {

// Draw lists for the tests, written as a stage's tree would record them.

inline rt::DrawList operator+(rt::DrawList back, const rt::DrawList& front) {
  back.insert(back.end(), front.begin(), front.end());
  return back;
}

inline rt::DrawList masked(const rt::DrawList& mask, const rt::DrawList& content) {
  using Kind = rt::DrawCommand::Kind;
  return rt::DrawList{{Kind::BeginMask}} + mask + rt::DrawList{{Kind::BeginMasked}} + content +
         rt::DrawList{{Kind::EndMasked}};
}

inline rt::DrawList put(rt::PicturePtr picture, rt::Matrix matrix = {}, rt::ColorTransform color = {},
                        float alpha = 1) {
  return {{rt::DrawCommand::Kind::Picture, std::move(picture), {matrix, color, alpha}}};
}

}  // namespace platform
