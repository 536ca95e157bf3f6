/*
 * Draws what a request names from the asset library into a picture file. Clips are rehearsed to
 * the wanted frame first; then either several takes go side by side on a ContactSheet, or a single
 * view is saved with savePicture(). The views of bones and stage areas add their marks to a page
 * that holds the clip, after the clip itself, so that the marks lie on top and the clip's own
 * children stay unchanged while they are walked.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <stdexcept>

#include "runtime/Runtime.h"
#include "runtime/assets/ClipData.h"
#include "runtime/assets/Library.h"
#include "runtime/core/Strings.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Puppet.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "sheet/ContactSheet.h"
#include "sheet/Subjects.h"

namespace sheet {
namespace {

constexpr rt::Rect kScreen{0, 0, 640, 1120};
constexpr int kStripLength = 12;
constexpr rt::Rgb kBoneColor = 0x1550e0, kHoldColor = 0xe0157a;

rt::Library& library() { return rt::Runtime::current().library(); }

// Each pick is tried as a label before it is read as a number. The set sorts the frames and drops
// repeats, and it is never empty, so callers may take its first element.
std::set<int> pickFrames(const rt::Clip& clip, const std::vector<std::string>& picks) {
  std::set<int> frames;
  for (const std::string& pick : picks) {
    const auto label = clip.data().labels.find(pick);
    const auto frame = label != clip.data().labels.end() ? label->second : rt::toInt(pick);
    if (!frame) throw std::runtime_error("'" + pick + "' is no frame or label");
    frames.insert(*frame);
  }
  for (int i = 0; picks.empty() && i < kStripLength; ++i) {
    // Spreads twelve frames from first to last: 100 frames give 1, 10, 19 and so on to 100. A clip
    // of 5 frames repeats some, and the set keeps just 1 to 5.
    frames.insert(1 + i * (clip.totalFrames() - 1) / (kStripLength - 1));
  }
  return frames;
}

// The edges lie inside the box, 3 units thick. The box has to be in the page's coordinates;
// outlineAreas() passes global bounds, so its page must be an untransformed root.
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
    // The first match decides the colour, so itemUse_x_btn is marked as an area and not as a
    // button.
    if (name.starts_with("itemUse_") || name.find("_area") != name.npos) {
      outline(page, child->globalBounds(), 0x1550e0, name);
    } else if (name.ends_with("_tap") || name.ends_with("_btn")) {
      outline(page, child->globalBounds(), 0xe01550, name);
    }
    // Children are searched whether or not their parent was marked, and hidden ones are outlined
    // too.
    if (child->asClip()) outlineAreas(page, *child->asClip());
  }
}

/// A line from each bone's parent to it and a dot at each joint, with the names of those that lie apart;
/// hold points stand out.
void drawBones(rt::Container& page, const rt::Puppet& puppet) {
  const rt::Rig& rig = puppet.rig();
  const rt::Matrix toPage = puppet.matrixTo(page);
  // A bone's joint is its own origin, taken through the bone's matrix into the puppet and from
  // there onto the page.
  const auto at = [&](int bone) { return toPage.map(puppet.boneMatrix(bone).map(rt::Point{})); };
  std::vector<rt::Point> named;
  for (int bone = 0; bone < static_cast<int>(rig.bones.size()); ++bone) {
    const rt::Point end = at(bone);
    const bool hold = rig.bones[bone].name.starts_with("hold");
    const rt::Rgb color = hold ? kHoldColor : kBoneColor;
    if (const int parent = rig.bones[bone].parent; parent >= 0) {
      const rt::Point start = at(parent);
      auto& line =
          page.add<rt::Shape>(rt::Rect{0, -0.75, std::hypot(end.x - start.x, end.y - start.y), 1.5}, color);
      line.moveTo(start);
      line.setRotation(std::atan2(end.y - start.y, end.x - start.x) * 180 / std::numbers::pi);
    }
    const double size = hold ? 6 : 4;
    page.add<rt::Shape>(rt::Rect{end.x - size / 2, end.y - size / 2, size, size}, color);
    const auto near = [&](rt::Point other) { return std::hypot(other.x - end.x, other.y - end.y) < 9; };
    // Only the name is skipped, as line and dot are already drawn. The distance is measured to
    // joints that got a name, so a crowd of joints within 9 units shows the name of its first.
    if (std::ranges::any_of(named, near)) continue;
    named.push_back(end);
    const rt::TextStyle style{.font = {6.5}, .color = color, .outline = 1.5, .outlineColor = 0xffffff};
    page.add<rt::TextField>(style, rig.bones[bone].name).moveTo({end.x + 3, end.y - 4});
  }
}

/// Draws the bones of every puppet on show, and answers the box round them.
rt::Rect drawAllBones(rt::Container& page, const rt::Clip& clip) {
  rt::Rect box;
  for (const auto& child : clip.children()) {
    // Hiding a clip hides what is in it, so its whole branch is passed over.
    if (!child->shown()) continue;
    if (const auto* puppet = dynamic_cast<const rt::Puppet*>(child.get())) {
      drawBones(page, *puppet);
      box = box.united(puppet->bounds(page));
    } else if (child->asClip()) {
      box = box.united(drawAllBones(page, *child->asClip()));
    }
  }
  return box;
}

void bitmaps(const Request& request, const std::vector<std::string>& prefixes) {
  ContactSheet sheet;
  // Prefixes form the outer loop, so pictures are grouped by prefix in the order given, and an
  // entry that matched two would appear twice.
  for (const std::string& prefix : prefixes) {
    for (const auto& entry : library().entries()) {
      if (entry.kind != rt::AssetKind::Clip || !entry.name.starts_with(prefix)) continue;
      if (entry.where.file.find(request.subject) == std::string::npos) continue;
      // The full name finds the asset, while the shorter one serves as caption.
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
  // With several picks the lowest frame is shown, not the first one named; with none it is frame
  // 1.
  clip->rehearseTo(*pickFrames(*clip, request.picks).begin());
  savePicture(*clip, kScreen, request.output);
}

// Twice as big, round the puppets.
void bones(const Request& request) {
  constexpr double kZoom = 2, kMargin = 30;
  const auto sheet = rt::make<rt::Container>();
  auto& page = sheet->add<rt::Container>();
  page.setScale(kZoom);
  auto& clip = page.add<rt::Clip>(request.subject);
  clip.rehearseTo(*pickFrames(clip, request.picks).begin());
  const rt::Rect box = drawAllBones(page, clip);
  // The box stays without width when drawAllBones() met no visible puppet, and there would be
  // nothing to frame.
  if (box.width <= 0) throw std::runtime_error("no puppet shows on that frame");
  const rt::Rect& view = box;
  // The box is in the page's units but the sheet around it is what gets saved, so the view is
  // scaled by the zoom. A box at x 100 with width 50 gives a view at 140 with width 220.
  savePicture(*sheet,
              {(view.x - kMargin) * kZoom, (view.y - kMargin) * kZoom, (view.width + 2 * kMargin) * kZoom,
               (view.height + 2 * kMargin) * kZoom},
              request.output);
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
    // Added after the outlines, so the bands tint them, yet at this alpha they still show through.
    page->add<rt::Shape>(covered, 0x3b2f3f).setAlpha(0.35);  // the header and the item bar
  }
  // The width follows display_area, while the height is fixed at -100 to 1220, which leaves 100
  // units above and below the 1120 of the screen.
  savePicture(*page, {extent.x, -100, extent.width, 1320}, request.output);
}

void drawings(const Request& request) {
  ContactSheet sheet;
  for (const auto& entry : library().entries()) {
    // The subject is matched against the file that an entry comes from, not against the entry's
    // name.
    if (entry.kind != rt::AssetKind::Drawing || entry.where.file.find(request.subject) == std::string::npos)
      continue;
    sheet.add(*rt::make<rt::Shape>(library().drawing(entry)), entry.name);
  }
  sheet.save(request.output, 340);
}

void cards(const Request& request) { bitmaps(request, {"IMG_ZUKAN_"}); }

// Everything with the first prefix comes before the second, whatever order the library lists them
// in.
void icons(const Request& request) { bitmaps(request, {"IMG_StageIcon", "IMG_ICON_"}); }

}  // namespace sheet
