#pragma once

#include <memory>
#include <vector>

#include "game/Settings.h"
#include "runtime/display/Clip.h"

namespace vorlo {

class Ad;
class AdManager;
class AdmobAdvert;
class Award;
class BitmapDataMaster;
class MainShori;
class MyClickManager;
class MyDB;
class MySqlLite;
class MyTweet;
class Nex8Tracking;
class OneSQL;
class Pro;
class SceneController;
class SoundMaster;
class StatusManager;
class UMeng;
class VideoRewardsPlus;

/// The application: the root of every scene, and the owner of all that they share.
/// To launch the game, add one to the runtime's root: `runtime.root().add<Main>()`.
class Main : public rt::Clip {
  /// First member, so that `getInstance` answers for as long as any service lives.
  struct Registration {
    explicit Registration(Main& main);
    ~Registration();
  } registration_{*this};

 public:
  enum OsType { OS_TYPE_IOS, OS_TYPE_ANDROID, OS_TYPE_OTHERS };

  static constexpr int DEFALT_FPS = 24;
  static constexpr int stageWidth = 640;
  static constexpr int stageHeight = 1120;
  /// How far the artwork reaches beyond the stage's left and top edges.
  static constexpr int STDX_MAX = -120;
  static constexpr int STDY_MAX = -100;
  /// Headers follow `stdY` upwards, but no further than this.
  static constexpr int ZURE_Y_MAX = -80;

  /// Throws std::logic_error while another one exists.
  explicit Main(Settings chosen = {});
  ~Main() override;

  static Main& getInstance();

  /// Loads the tables, the pictures, the progress and the sound setting, just before the first scene is made.
  void _start();
  /// True is sound off. It only remembers the choice: the caller mutes.
  void saveSoundNGFlg(bool flag);
  /// Sets `fps` and the runtime's frame rate, which stays 0 until a suspended application resumes.
  void setFps(int framesPerSecond);

  const Settings settings;

  OsType osType = OS_TYPE_OTHERS;
  /// The visible area, and its top left corner on the stage.
  int displayWidth = stageWidth;
  int displaynHeight = stageHeight;
  int stdX = 0;
  int stdY = 0;
  int fps = DEFALT_FPS;
  /// The application is suspended.
  bool chudanFlg = false;
  bool soundNGFlg = false;
  /// The title has been shown since the launch.
  bool startTitleFlg = false;
  /// The display number of the stage last entered from the title.
  int lastPlayStageNo = -1;
  /// The play scene was entered by a retry.
  bool retryFlg = false;

  // Each service may use the ones above it until it dies.
  std::unique_ptr<MyClickManager> myClickManager;
  std::unique_ptr<MainShori> mainShori;
  std::unique_ptr<OneSQL> oneSQL;
  std::unique_ptr<AdmobAdvert> admobAdvert;
  std::unique_ptr<UMeng> uMeng;
  std::unique_ptr<Award> award;
  std::unique_ptr<AdManager> adManager;
  std::unique_ptr<MyTweet> myTW;
  std::unique_ptr<Pro> pro;
  std::unique_ptr<StatusManager> stm;
  std::unique_ptr<SoundMaster> soundMaster;
  std::unique_ptr<BitmapDataMaster> bitmapDataMaster;
  std::unique_ptr<VideoRewardsPlus> videoRewards;
  std::unique_ptr<MyDB> myDB;
  /// Nothing fills it: this edition tracks nothing.
  std::unique_ptr<Nex8Tracking> tracking;
  std::unique_ptr<SceneController> sceneController;

  /// The application's own store, owned by `oneSQL`; the progress has another.
  MySqlLite* so = nullptr;
  /// House ads, owned by the ad manager.
  Ad* ad_fotter = nullptr;
  Ad* ad_rectan600 = nullptr;

 private:
  void listenToRuntime();
  void setUpAds();
  void setUpScenes();
  void noteInstallation();

  rt::Handle<Clip> blankPaper_;
  std::vector<rt::Subscription> subscriptions_;
};

}  // namespace vorlo
