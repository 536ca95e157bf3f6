/*
 * Offers static calls for three kinds of ads and one listener for each kind of SDK event. Calls
 * leave through one Binding, and events come back as numbers that index listeners_. Once started,
 * a video is queried and shown without a unit id, while interstitials and banners are named in
 * each call except the one for alignment.
 */
#pragma once

#include <array>
#include <functional>
#include <string>

#include "game/extensions/Binding.h"
#include "game/extensions/FunctionTable.h"

namespace vorlo {

/// The ad network's SDK.
class AdmobAdvert : public FunctionTable {
 public:
  /// What the SDK reports, by the numbers it sends.
  enum class Status {
    // Numbers run from 0 by position, up to 16 for BannerLoadFail. Moving or inserting an entry
    // would send later events to the wrong listeners.
    InterstitialClose,
    InterstitialShow,
    InterstitialShowFail,
    InterstitialDidLoad,
    InterstitialLoadFail,
    InterstitialClick,
    VideoClose,
    VideoClick,
    VideoShow,
    VideoDidLoad,
    VideoLoadFail,
    VideoRewardSuccess,
    VideoRewardFail,
    BannerDidShow,
    BannerClose,
    BannerDidLoad,
    BannerLoadFail,
  };
  // Each value is a bit of its own, so two fit into one align: HorizontalCenter | Bottom is 2 + 32
  // = 34.
  enum BannerAlign { Left = 1, HorizontalCenter = 2, Right = 4, Top = 8, VerticalCenter = 16, Bottom = 32 };

  static constexpr std::string_view EXTENSION_ID = "com.admob.ane";

  AdmobAdvert();
  static AdmobAdvert& getInstance();

  /// Each status has one listener; this replaces it.
  static void setListener(Status status, std::function<void()> listener);

  /// False when no rewarded video can ever be offered on this device.
  static bool hasAd();

  static void startVideoWithUnitId(const std::string& unitId);
  static void loadVideoWithUnitId(const std::string& unitId);
  static bool isReadyVideo();
  static void showVideo();

  static void startInterstitialWithUnitId(const std::string& unitId);
  static bool isReadyInterstitialWithUnitId(const std::string& unitId);
  static void showInterstitialWithUnitId(const std::string& unitId);

  static void startBannerWithUnitId(const std::string& unitId);
  static void setBannerAlignWithOffset(int align, double x, double y);
  static bool isReadyBannerWithUnitId(const std::string& unitId);
  static void showBannerWithUnitId(const std::string& unitId);
  static void hideBannerWithUnitId(const std::string& unitId);
  static void removeBannerWithUnitId(const std::string& unitId);

 private:
  static const Binding& sdk() { return getInstance().binding_; }
  void nativeCallBack(const std::string& code, const std::string& level) const;

  // Sized by the last status, 16 + 1 = 17 entries; a status added after BannerLoadFail must take
  // its place here.
  std::array<std::function<void()>, static_cast<int>(Status::BannerLoadFail) + 1> listeners_;
  // Declared after listeners_, so it is destroyed first and its subscription goes while the
  // listeners still exist.
  Binding binding_;
};

}  // namespace vorlo
