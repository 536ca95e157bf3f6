/*
 * Bakes the keys of one puppet part into a table of frames with their motions, costumes and turns
 * already looked up. The keys go in order into two tracks, one of motions and one of looks; a pass
 * over neighbouring motion keys then fixes which way each bone turns. A last walk over the frames
 * picks the costume of the nearer motion, dressing it on first use. The frames point into the
 * turns and costumes of their own Performance, which itself points to the rig, so both must
 * outlive them.
 */
#include "runtime/assets/Performance.h"

#include <algorithm>
#include <set>

#include "runtime/assets/Keys.h"
#include "runtime/assets/Library.h"

namespace rt {
namespace {

/// What the clip has said so far about how the puppet looks.
struct Look {
  // Where a missing drawing is reported: the key that last changed the look, or the part's first
  // key until then.
  const Node* key;
  std::string face;
  Wardrobe wear;
  bool frozen = false;
};

/// Finds the drawings for a pose and a look.
class Dresser {
 public:
  // Folders are searched in the order they are added: those of the clip's keys and props, the
  // rig's, and last the shared one, whose name is empty. addFolder passes over empty names, so
  // none can bring it forward.
  Dresser(const Rig& rig, const Keys& keys, Library& library) : rig_(rig), library_(library) {
    for (const auto& key : keys.keys) {
      addFolder(key.values->folder());
      // A template is handed its props by whoever uses it.
      for (const auto& [slot, value] : key.values->entriesOf("wear")) addFolder(value.folder());
    }
    for (const std::string& folder : rig.folders) addFolder(folder);
    folders_.emplace_back();
    for (const auto& [name, color] : rig.colors) {
      if (color.drawn != color.worn) recolouring_[color.drawn] = color.worn;
    }
  }

  // Inserting into a map leaves slots alone that are already filled, so the wardrobes go in from
  // strongest to weakest: clip, pose, face, rig. With 'cap' from the clip and 'none' from the rig,
  // a hat slot keeps 'cap'.
  Performance::Outfit dress(const Pose& pose, const Look& look) {
    Wardrobe worn = look.wear;
    worn.insert(pose.wear.begin(), pose.wear.end());
    if (const std::string& face = look.face.empty() ? pose.face : look.face; !face.empty()) {
      worn.insert(rig_.faces.at(face).begin(), rig_.faces.at(face).end());
    }
    worn.insert(rig_.wear.begin(), rig_.wear.end());

    Performance::Outfit outfit{pieces(pose, worn, *look.key)};
    for (const auto& [slot, changes] : rig_.blink) {
      if (const auto shut = changes.find(worn[slot]); shut != changes.end()) worn[slot] = shut->second;
    }
    outfit.blinking = pieces(pose, worn, *look.key);
    return outfit;
  }

 private:
  void addFolder(const std::string& folder) {
    if (!folder.empty() && std::ranges::find(folders_, folder) == folders_.end()) folders_.push_back(folder);
  }

  std::shared_ptr<const Performance::Pieces> pieces(const Pose& pose, const Wardrobe& worn,
                                                    const Node& where) {
    Performance::Pieces result;
    for (const Rig::Layer& layer : rig_.views[pose.view].layers) {
      // An empty slot keeps its place, where a prop may be drawn among the pieces.
      const auto name = fillIn(layer.pattern, worn, where);
      result.push_back({layer.bone, name ? drawing(*name, where) : nullptr, layer.flip});
    }
    // Each pass moves a bone, with all that hangs on it, to the very start, so the bone named last
    // ends up rearmost: a, b gives b, a, rest. The passes for 'front' do the same at the other
    // end, and win for a bone in both lists.
    for (const int bone : pose.behind) {
      std::ranges::stable_partition(result,
                                    [&](const auto& piece) { return rig_.isUnder(piece.bone, bone); });
    }
    for (const int bone : pose.front) {
      std::ranges::stable_partition(result,
                                    [&](const auto& piece) { return !rig_.isUnder(piece.bone, bone); });
    }
    // Most poses are drawn with the same pieces as some other.
    const auto same = std::ranges::find_if(made_, [&](const auto& old) { return *old == result; });
    return same != made_.end() ? *same : made_.emplace_back(std::make_shared<Performance::Pieces>(result));
  }

  /// Nothing when one of its slots is empty.
  std::optional<std::string> fillIn(std::string name, const Wardrobe& worn, const Node& where) const {
    // For 'arm_{sleeve}' open is 4 and length 7: the slot is the 6 characters from 5 on, and 8 are
    // replaced, braces included, which gives 'arm_long' for 'long'. One slot with 'none' is enough
    // to drop the whole layer's drawing.
    for (std::size_t open; (open = name.find('{')) != name.npos;) {
      const std::size_t length = name.find('}', open) - open;
      const auto slot = worn.find(name.substr(open + 1, length - 1));
      if (slot == worn.end()) where.fail("the layer '" + name + "' of '" + rig_.name + "' names no slot");
      if (slot->second == "none") return std::nullopt;
      name.replace(open, length + 1, slot->second);
    }
    return name;
  }

  // The name alone can be the key to the cache, since the folders and the recolouring are settled
  // in the constructor.
  PicturePtr drawing(const std::string& name, const Node& where) {
    PicturePtr& known = drawings_[name];
    if (known) return known;
    for (const std::string& folder : folders_) {
      const Library::Entry* entry = library_.find(AssetKind::Drawing, name, folder);
      // A shared drawing is the last resort, after every folder has been asked for one of its own.
      if (entry && (!entry->folder.empty() || folder.empty()))
        return known = library_.drawing(*entry, recolouring_);
    }
    where.fail("the puppet '" + rig_.name + "' needs a drawing '" + name + "' for what it wears here");
  }

  const Rig& rig_;
  Library& library_;
  std::vector<std::string> folders_;
  Library::Recolouring recolouring_;
  std::map<std::string, PicturePtr> drawings_;
  std::vector<std::shared_ptr<const Performance::Pieces>> made_;
};

void changeLook(Look& look, const Node& key, const Rig& rig) {
  look.key = &key;
  if (const Node* face = key.find("face")) {
    look.face = readFace(*face, rig);
    // In dress() the clip's wear outranks a face, so wear from earlier keys would hide the new
    // face in these slots. The wear of this same key is read afterwards, and so still counts.
    for (const auto& [name, slots] : rig.faces) {
      for (const auto& [slot, value] : slots) look.wear.erase(slot);
    }
  }
  if (const Node* wear = key.find("wear")) readWear(*wear, rig, look.wear);
  look.frozen = key.flag("frozen", look.frozen);
}

/// The frame on which the run of keys that holds this motion began.
int startOfRun(const Track<MotionPtr>& motions, int keyFrame) {
  // There must be a key on keyFrame. Motions are compared by pointer: when the keys on 10 and 30
  // hold the same one, the run began on 10, and on frame 34 its clock is 24 instead of 4.
  auto key = motions.keys().find(keyFrame);
  while (key != motions.keys().begin() && std::prev(key)->second.value == key->second.value) --key;
  return key->first;
}

/// What a key that names a pose says about the way to it.
struct Arrival {
  const Node* key;
  Bones writes, spins;
};

/// Works out the turns of each tween, which starts from where the motion before it has come to and arrives on
/// its motion's first pose, and checks what its key writes.
std::map<int, Turns> planTweens(const Rig& rig, const Track<MotionPtr>& motions,
                                const std::map<int, Arrival>& arrivals) {
  std::map<int, Turns> turns;
  Joints from, to;
  const auto& keys = motions.keys();
  for (auto leaving = keys.begin(), next = std::next(leaving); next != keys.end(); ++leaving, ++next) {
    const auto arrival = arrivals.find(next->first);
    if (arrival == arrivals.end() || leaving->second.value == next->second.value) continue;
    // Sampled at the clock the motion has reached when the tween sets out, since a cycle may then
    // stand on any of its poses.
    leaving->second.value->sample(leaving->first - startOfRun(motions, leaving->first), from);
    next->second.value->sample(0, to);
    const auto& [key, writes, spins] = arrival->second;
    if (next->second.ease != Ease::Cut) checkTurns(rig, from, to, writes, spins, *key);
    turns[next->first] = turnsBetween(from, to, spins);
  }
  return turns;
}

}  // namespace

std::shared_ptr<const Performance> bakePerformance(const Keys& keys, Library& library) {
  const Node& part = *keys.keys.front().values;
  const Rig& rig = library.rig(library.require(AssetKind::Rig, part.at("puppet")));

  Track<MotionPtr> motions(keys.span.first, rig.defaultMotion);
  std::map<int, Arrival> arrivals;
  Look look{&part};
  Track<Look> looks(keys.span.first, look);
  for (const auto& [span, key] : keys.keys) {
    if (const Node* pose = key->find("pose")) {
      motions.hold(span.first, span.last, {readMotion(*pose, rig), readEase(*key, Ease::Smooth)});
      arrivals[span.first] = {key, turnedBy(*pose, rig), readSpins(*key, rig)};
    } else if (key->find("spin")) {
      key->fail("a spin goes with the pose that it turns to");
    }
    if (key->find("face") || key->find("wear") || key->find("frozen")) {
      changeLook(look, *key, rig);
      looks.set(span.first, {look});
    }
  }

  auto performance = std::make_shared<Performance>(Performance{&rig});
  // Must be complete before the frames are baked, as they keep pointers to its entries.
  performance->turns = planTweens(rig, motions, arrivals);
  Dresser dresser(rig, keys, library);
  std::map<std::pair<const Motion*, const Look*>, const Performance::Costume*> dressed;
  const int last = motions.moves() || looks.moves() ? keys.span.last : keys.span.first;
  for (int frame = keys.span.first; frame <= last; ++frame) {
    const auto moment = motions.at(frame);
    const Look& now = looks.at(frame).from.value;
    // A motion that goes on into itself gets a blend of 0, so that it is not mixed with itself at
    // another clock. On frame 18, with the next key on 20, the second clock is -2.
    Performance::Frame baked{moment.from.value,
                             moment.to.value,
                             moment.from.value == moment.to.value ? 0 : moment.blend,
                             frame - startOfRun(motions, moment.fromFrame),
                             frame - moment.toFrame,
                             nullptr,
                             now.frozen};
    const Motion& nearer = baked.nearerTo() ? *baked.to : *baked.from;
    // Refers to the slot in the map, which is null the first time this motion and look meet; later
    // frames with the same two share the costume.
    const Performance::Costume*& costume = dressed[{&nearer, &now}];
    if (!costume) {
      // A deque does not move its elements when it grows at the end, so earlier frames keep valid
      // pointers. The outfits follow the order of the motion's poses.
      Performance::Costume& outfits = performance->costumes.emplace_back();
      for (const Pose& pose : nearer.poses) outfits.push_back(dresser.dress(pose, now));
      costume = &outfits;
    }
    baked.costume = costume;
    if (const auto turns = performance->turns.find(moment.toFrame); turns != performance->turns.end())
      baked.turns = &turns->second;
    performance->frames.values.push_back(std::move(baked));
  }
  std::set<PicturePtr> pictures;
  for (const Performance::Costume& costume : performance->costumes) {
    for (const Performance::Outfit& outfit : costume) {
      for (const auto& piece : *outfit.awake) pictures.insert(piece.picture);
      for (const auto& piece : *outfit.blinking) pictures.insert(piece.picture);
    }
  }
  // Left by the empty slots, which have a place among the pieces but no picture.
  pictures.erase(nullptr);
  performance->pictures.assign(pictures.begin(), pictures.end());
  return performance;
}

}  // namespace rt
