#include <algorithm>
#include <set>

#include "runtime/Runtime.h"
#include "runtime/assets/ClipData.h"
#include "runtime/assets/Library.h"
#include "runtime/core/Strings.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "sheet/ContactSheet.h"
#include "sheet/Subjects.h"

namespace sheet {
namespace {

constexpr rt::Rect kScreen{0, 0, 640, 1120};
constexpr int kStripLength = 12;

rt::Library& library() { return rt::Runtime::current().library(); }

std::set<int> pickFrames(const rt::Clip& clip, const std::vector<std::string>& picks) {
  std::set<int> frames;
  for (const std::string& pick : picks) {
    const auto label = clip.data().labels.find(pick);
    const auto frame = label != clip.data().labels.end() ? label->second : rt::toInt(pick);
    if (!frame) throw std::runtime_error("'" + pick + "' is no frame or label");
    frames.insert(*frame);
  }
  for (int i = 0; picks.empty() && i < kStripLength; ++i) {
    frames.insert(1 + i * (clip.totalFrames() - 1) / (kStripLength - 1));
  }
  return frames;
}

void outline(rt::Container& page, const rt::Rect& box, rt::Rgb color, const std::string& name) {
  for (const rt::Rect& edge : {rt::Rect{box.x, box.y, box.width, 3},
                               {box.x, box.bottom() - 3, box.width, 3},
                               {box.x, box.y, 3, box.height},
                               {box.right() - 3, box.y, 3, box.height}}) {
    page.add<rt::Shape>(edge, color);
  }
  if (name.empty()) return;
  const rt::TextStyle style{.font = {16}, .color = color, .outline = 3, .outlineColor = 0xffffff};
  page.add<rt::TextField>(style, name).moveTo({box.x + 6, box.y + 3});
}

void outlineAreas(rt::Container& page, const rt::Clip& clip) {
  for (const auto& child : clip.children()) {
    const std::string& name = child->name();
    if (name.starts_with("itemUse_") || name.find("_area") != name.npos) {
      outline(page, child->globalBounds(), 0x1550e0, name);
    } else if (name.ends_with("_tap") || name.ends_with("_btn")) {
      outline(page, child->globalBounds(), 0xe01550, name);
    }
    if (child->asClip()) outlineAreas(page, *child->asClip());
  }
}

void bitmaps(const Request& request, const std::vector<std::string>& prefixes) {
  ContactSheet sheet;
  for (const std::string& prefix : prefixes) {
    for (const auto& entry : library().entries()) {
      if (entry.kind != rt::AssetKind::Clip || !entry.name.starts_with(prefix)) continue;
      if (entry.where.file.find(request.subject) == std::string::npos) continue;
      const auto bitmap = rt::make<rt::Bitmap>(rt::BitmapData::fromLibrary(entry.fullName()));
      sheet.add(*bitmap, entry.name, bitmap->globalBounds());
    }
  }
  sheet.save(request.output, 400);
}

}  // namespace

void clipStrip(const Request& request) {
  const auto clip = rt::make<rt::Clip>(request.subject);
  ContactSheet sheet;
  for (const int frame : pickFrames(*clip, request.picks)) {
    // From the start each time, since a cue on the way may have sent the playhead back.
    const auto take = rt::make<rt::Clip>(request.subject);
    take->rehearseTo(frame);
    sheet.add(*take, std::to_string(frame) + " " + std::string(take->currentLabel()));
  }
  sheet.shareView();
  sheet.save(request.output, 430);
}

void clipFrame(const Request& request) {
  const auto clip = rt::make<rt::Clip>(request.subject);
  clip->rehearseTo(*pickFrames(*clip, request.picks).begin());
  savePicture(*clip, kScreen, request.output);
}

void bitmap(const Request& request) {
  const auto picture = rt::make<rt::Bitmap>(rt::BitmapData::fromLibrary(request.subject));
  savePicture(*picture, picture->globalBounds(), request.output);
}

void stageAreas(const Request& request) {
  const auto page = rt::make<rt::Container>();
  const auto& stage = page->add<rt::Clip>(request.subject);
  const rt::Rect extent = stage.part("display_area").globalBounds();
  outlineAreas(*page, stage);
  for (const rt::Rect& covered :
       {rt::Rect{extent.x, 0, extent.width, 100}, {extent.x, 990, extent.width, 130}}) {
    page->add<rt::Shape>(covered, 0x3b2f3f).setAlpha(0.35);  // the header and the item bar
  }
  savePicture(*page, {extent.x, -100, extent.width, 1320}, request.output);
}

void drawings(const Request& request) {
  ContactSheet sheet;
  for (const auto& entry : library().entries()) {
    if (entry.kind != rt::AssetKind::Drawing || entry.where.file.find(request.subject) == std::string::npos)
      continue;
    sheet.add(*rt::make<rt::Shape>(library().drawing(entry)), entry.name);
  }
  sheet.save(request.output, 340);
}

void cards(const Request& request) { bitmaps(request, {"IMG_ZUKAN_"}); }

void icons(const Request& request) { bitmaps(request, {"IMG_StageIcon", "IMG_ICON_"}); }

}  // namespace sheet
