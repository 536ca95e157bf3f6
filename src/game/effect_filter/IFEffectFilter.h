#pragma once

namespace vorlo {

/// An effect that a stage lays over itself and steps.
class IFEffectFilter {
 public:
  virtual ~IFEffectFilter() = default;

  virtual void _start() = 0;
  virtual void play_loop() = 0;
  virtual void _remove() = 0;
};

/// One pooled particle of such an effect.
class IFBullet {
 public:
  virtual ~IFBullet() = default;

  /// Takes it into use.
  virtual void _set() = 0;
  /// Takes it out of use, perhaps after a fade.
  virtual void _del() = 0;
  virtual void play_loop() = 0;
  virtual bool _isActive() const = 0;
};

}  // namespace vorlo
