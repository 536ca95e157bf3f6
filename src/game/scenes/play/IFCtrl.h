#pragma once

namespace vorlo {

/// An on-screen controller. The stage chooses which one is open.
class IFCtrl {
 public:
  virtual ~IFCtrl() = default;

  /// Registers its touch targets. The scene unregisters them with its own.
  virtual void _init() = 0;
  /// Every frame without a popup, open or not.
  virtual void play_loop() = 0;
  virtual void _open() = 0;
  virtual void _close() = 0;
  /// Open and usable.
  virtual bool _isActive() const = 0;
};

}  // namespace vorlo
