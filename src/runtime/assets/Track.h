#pragma once

#include <iterator>
#include <map>

namespace rt {

class Node;

enum class Ease { Linear, Smooth, In, Out, Back, Bounce, Elastic, Cut };

/// How far along the way a tween is when `t` of its time has passed. Some overshoot.
double eased(Ease ease, double t);
/// The `ease` of a key.
Ease readEase(const Node& key, Ease otherwise);

/// The values that keys give one property, and where each frame stands between them.
template <class Value>
class Track {
 public:
  struct Key {
    Value value;
    Ease ease = Ease::Linear;  ///< of the way to this key
    double arc = 0;
  };
  struct Moment {
    const Key& from;
    const Key& to;
    int fromFrame, toFrame;
    double time;   ///< 0 at `from`, 1 at `to`
    double blend;  ///< the same, eased
  };

  Track(int frame, Value value) { keys_.emplace(frame, Key{std::move(value)}); }

  void set(int frame, Key key) { keys_.insert_or_assign(frame, std::move(key)); }
  /// Arrives on `first` and stays until `last`.
  void hold(int first, int last, const Key& key) {
    set(last, Key{key.value});
    set(first, key);
  }
  bool moves() const { return keys_.size() > 1; }
  const std::map<int, Key>& keys() const { return keys_; }

  /// `frame` is not before the first key.
  Moment at(int frame) const {
    const auto next = keys_.upper_bound(frame);
    const auto& [fromFrame, from] = *std::prev(next);
    if (next == keys_.end()) return {from, from, fromFrame, fromFrame, 0, 0};
    const double time = static_cast<double>(frame - fromFrame) / (next->first - fromFrame);
    return {from, next->second, fromFrame, next->first, time, eased(next->second.ease, time)};
  }

 private:
  std::map<int, Key> keys_;
};

}  // namespace rt
